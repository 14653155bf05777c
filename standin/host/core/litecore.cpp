#include "standin/host/core/litecore.h"

#include "dizaver/kpluginmanager.h"

namespace standin {

IKTilboCoreLite *liteCore()
{
    using Entry = IKTilboCoreLite *(*)();

    KPluginManager *plugins = KPluginManager::getInstance();
    KPlugin *plugin = plugins ? plugins->getPlugin("ktilbocorelite") : nullptr;
    const auto entry = reinterpret_cast<Entry>(plugin ? plugin->resolve("GetIKTilboCoreLite") : nullptr);
    return entry ? entry() : nullptr;
}

} // namespace standin
