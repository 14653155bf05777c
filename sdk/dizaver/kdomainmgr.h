#pragma once

#include <QString>

/// Maps service keys to base addresses. The application owns it.
class KDomainMgr
{
public:
    virtual ~KDomainMgr() = default;

    /// Without a trailing slash; empty for an unknown key.
    virtual QString getDomainUrl(const QString &key) const = 0;
};
