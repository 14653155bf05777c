#include "standin/host/core/pluginmanager.h"

#include "hullkit/kxapplication.h"
#include "zorbit/dirs.h"

#include <QFileInfo>
#include <QLibrary>

KPluginManager *KPluginManager::getInstance()
{
    const auto *application = KxApplication::instance();
    return application ? application->getPluginMgr() : nullptr;
}

namespace standin {

namespace {

class Plugin : public KPlugin
{
public:
    explicit Plugin(const QString &path)
        : m_library(path)
    {}

    State load(LoadReason, LoadMode) override { return m_library.load() ? State::Loaded : State::Failed; }
    QFunctionPointer resolve(const char *symbol) override { return m_library.resolve(symbol); }

private:
    QLibrary m_library;
};

} // namespace

KPlugin *PluginManager::getPlugin(const QString &name)
{
    if (const auto known = m_plugins.find(name); known != m_plugins.end())
        return known->second.get();
    const QString path = zorbit::pluginconfig::getPluginPath(name, zorbit::getLibFileName(name));
    if (!QFileInfo::exists(path))
        return nullptr;
    return m_plugins.emplace(name, std::make_unique<Plugin>(path)).first->second.get();
}

QString PluginManager::getPluginResourcePath(const QString &name, ResourceScope) const
{
    return zorbit::pluginconfig::getPluginPath(name, {});
}

} // namespace standin
