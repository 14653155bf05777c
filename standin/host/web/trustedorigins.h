#pragma once

#include <QStringList>

class QUrl;

namespace standin {

/// Whether a page may have the host open the address: one on the web or on the local page host.
bool isPageAddress(const QUrl &url);

/// As a browser writes it; empty for an address that has none of its own.
QString originOf(const QUrl &url);

/// The origins ("scheme://host[:port]") whose pages may call the host: the local page host, the configured domains
/// and, in debug mode, the addresses that override pages.
QStringList trustedOrigins();

} // namespace standin
