#pragma once

#include <QStringList>

namespace standin {

/// The origins ("scheme://host[:port]") whose pages may call the host: the local page host, the configured domains
/// and, in debug mode, the addresses that override pages.
QStringList trustedOrigins();

} // namespace standin
