#pragma once

#include <QString>

namespace zorbit {

/// The running app's short name: "orv", "qel" or "vyx".
QString appName();

/// A text of the host's own catalogues.
QString kCachedTr(const char *context, const char *text, const char *comment, int n);

namespace vaultor {

class KProcess
{
public:
    /// Whether the address is well-formed and safe to hand to a browser.
    static bool checkUrl(const QString &url);
};

} // namespace vaultor
} // namespace zorbit
