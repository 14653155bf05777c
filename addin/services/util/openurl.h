#pragma once

class QString;
class QUrl;

/// Opens an http or https address that passes the host's safety check; ignores any other.
void openUrlIfSafe(const QString &url);

/// Asks the system's browser from a pool thread, since that can block. Always true.
bool openUrlAsync(const QUrl &url);
