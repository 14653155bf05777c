#pragma once

#include "dizaver/kjsapinotify.h"

/// A plug-in service that KTilboJsApiHost calls. Its module, named after the service, owns it and exports
///
///     extern "C" IKJsApiService* GetJsApiService();
class IKJsApiService
{
public:
    /// Returns the immediate reply. A page's call arrives as {"callback", "params"} and is answered through notify,
    /// which is null when nobody listens.
    virtual QVariant call(KJsApiNotify *notify, const QString &method, const QVariantMap &args) = 0;

protected:
    ~IKJsApiService() = default;
};
