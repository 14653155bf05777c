/*
 * Keeps a list of notify objects and carries calls to the services of plugins. Each call looks the
 * plugin up anew by the service's name; if the manager, the plugin, its accessor function or the
 * service is absent, the caller gets an invalid QVariant.
 */
#include "dizaver/ktilbojsapihost.h"

#include "companions/ikjsapiservice.h"
#include "dizaver/kpluginmanager.h"

static IKJsApiService *findService(const QString &name)
{
    KPluginManager *manager = KPluginManager::getInstance();
    KPlugin *plugin = manager ? manager->getPlugin(name) : nullptr;
    if (!plugin)
        return nullptr;
    // The cast must match the function that the plugin exports, since nothing checks the
    // signature.
    const auto accessor = reinterpret_cast<IKJsApiService *(*)()>(plugin->resolve("GetJsApiService"));
    return accessor ? accessor() : nullptr;
}

KTilboJsApiHost *KTilboJsApiHost::instance()
{
    static KTilboJsApiHost host;
    return &host;
}

void KTilboJsApiHost::addApi(KJsApiNotify *notify)
{
    // Null and duplicates stay out of the list.
    if (notify && !m_apis.contains(notify))
        m_apis.append(notify);
}

void KTilboJsApiHost::removeApi(KJsApiNotify *notify)
{
    m_apis.removeAll(notify);
}

QVariant KTilboJsApiHost::callToPlugin(KJsApiNotify *notify, const QString &service, const QString &method,
                                       const QVariantMap &args)
{
    IKJsApiService *target = findService(service);
    return target ? target->call(notify, method, args) : QVariant();
}

#include "dizaver/moc_kjsapinotify.cpp"
