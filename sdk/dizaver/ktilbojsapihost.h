#pragma once

#include "dizaver/kjsapinotify.h"

#include <QList>
#include <QPointer>

/// Carries calls to the plug-in services (see IKJsApiService) and knows the pages that can hear from them.
class KTilboJsApiHost
{
public:
    static KTilboJsApiHost *instance();

    void addApi(KJsApiNotify *notify);
    void removeApi(KJsApiNotify *notify);
    /// The registered objects, oldest first.
    QList<QPointer<KJsApiNotify>> apis() const { return m_apis; }

    /// The service's immediate reply; invalid when it is not installed. notify may be null.
    QVariant callToPlugin(KJsApiNotify *notify, const QString &service, const QString &method, const QVariantMap &args);

private:
    KTilboJsApiHost() = default;

    QList<QPointer<KJsApiNotify>> m_apis;
};
