#pragma once

class QString;
class QUrl;

/// Own falls back on the system's browser when the application has none, or when that fails.
enum class Browser { Own, System };

/// Opens an http or https address that passes the host's safety check; ignores any other.
void openUrlIfSafe(const QString &url, Browser preferred = Browser::Own);

/// Asks the system's browser from a pool thread, since that can block. Always true.
bool openUrlAsync(const QUrl &url);
