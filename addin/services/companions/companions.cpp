/*
 * Turns the exported entry functions of separate libraries into interfaces. A getter names a
 * module and an entry; companion() loads the library, announces the module to the plugin manager,
 * caches the entry and calls it. An entry that was not found is not cached, so the next call goes
 * through the whole search again. The account service is reached through the lite core, and the
 * monitoring entry bypasses the cache.
 */
#include "services/companions/companions.h"

#include "companions/iktilbocorelite.h"
#include "dizaver/kpluginmanager.h"
#include "dizaver/kxloggerlite.h"
#include "os/module.h"
#include "services/companions/modules.h"

#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

namespace {

struct Module
{
    const char *name;
    // A module given by its name alone logs load failures under that name: members are initialized
    // in order, so name is already set here.
    const char *loadCategory = name;
    const char *pluginCategory = "KTilboResBaseLib";
};

constexpr Module Core{"ktilbocore"};
constexpr Module CoreLite{"ktilbocorelite", "KTilboCoreLite", "KTilboCoreLite"};
constexpr Module ResNetwork{"ktilboresnetwork"};
constexpr Module ResApply{"ktilboresapply"};
constexpr Module Base{"ktilbobase"};

QFunctionPointer loadEntry(const Module &module, const char *entryName)
{
    const auto logFailure = [&](const QString &code, const QString &text) {
        KxLoggerLite::writeInfo(module.loadCategory, QString("load dll failed %1, %2").arg(code, text));
    };

    const QString path = GetModulePath(module.name);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        logFailure({}, QString("path not exist %1").arg(path));
        return nullptr;
    }
    // The library stays loaded when this object goes.
    QLibrary library(path);
    if (!library.load()) {
        // Read at once, since the calls that build the message could change the last error.
        const int code = os::lastError();
        logFailure(QString::number(code), library.errorString() + path);
        return nullptr;
    }
    return library.resolve(entryName);
}

void announceToPluginManager(const Module &module)
{
    KPluginManager *manager = KPluginManager::getInstance();
    if (!manager)
        return;
    if (KPlugin *plugin = manager->getPlugin(module.name))
        plugin->load(KPlugin::OnDemand, KPlugin::Synchronous);
    else
        KxLoggerLite::writeInfo(module.pluginCategory, QString("no plugin:[%1] configred").arg(module.name));
}

/// Each interface has one entry, and so one cache of it.
template<typename Interface>
Interface *companion(const Module &module, const char *entryName)
{
    using Entry = Interface *(*)();
    static Entry entry = nullptr;
    if (!entry) {
        entry = reinterpret_cast<Entry>(loadEntry(module, entryName));
        // Done even when the load failed, and before the entry is first called. Once an entry is
        // cached, neither step runs again.
        announceToPluginManager(module);
    }
    // The cache holds the function and not its answer, so each call asks the module afresh and may
    // still get null.
    return entry ? entry() : nullptr;
}

// Several interfaces come from this one library. Each has its own cached entry, so the module is
// loaded and announced again when another of them is first asked for.
template<typename Interface>
Interface *resolveTilboBaseSymbol(const char *entryName)
{
    return companion<Interface>(Base, entryName);
}

} // namespace

IKTilboCore *tilboCore()
{
    return companion<IKTilboCore>(Core, "GetIKTilboCore");
}

IKTilboCoreLite *tilboCoreLite()
{
    return companion<IKTilboCoreLite>(CoreLite, "GetIKTilboCoreLite");
}

IKTilboResNetwork *tilboResNetwork()
{
    return companion<IKTilboResNetwork>(ResNetwork, "GetIKTilboResNetwork");
}

IKTilboResApply *tilboResApply()
{
    return companion<IKTilboResApply>(ResApply, "GetIKTilboResApply");
}

IKTilboNetWork *tilboNetWork()
{
    return resolveTilboBaseSymbol<IKTilboNetWork>("GetTilboNetWork");
}

IKTilboSharedMemory *tilboSharedMemory()
{
    return resolveTilboBaseSymbol<IKTilboSharedMemory>("GetTilboSharedMemory");
}

IKTilboBase *tilboBase()
{
    return resolveTilboBaseSymbol<IKTilboBase>("GetTilboBase");
}

IKTilboAccount *tilboAccount()
{
    IKTilboCoreLite *core = tilboCoreLite();
    return core ? core->accountService() : nullptr;
}

SreMonitorPostFunction sreMonitorPost()
{
    // Serializes the look-up for callers on different threads. Nothing is kept from it, so a
    // library that appears later is found by the next call. The path is the configured one,
    // without the check for an already loaded module that GetModulePath() makes.
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    QLibrary library(configuredModulePath("vesselkit"));
    return library.load() ? reinterpret_cast<SreMonitorPostFunction>(library.resolve("SREMonitorPost")) : nullptr;
}
