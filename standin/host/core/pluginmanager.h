#pragma once

#include "dizaver/kpluginmanager.h"

#include <map>
#include <memory>

namespace standin {

/// A plug-in counts as installed while its library lies in its folder.
class PluginManager : public KPluginManager
{
public:
    KPlugin *getPlugin(const QString &name) override;
    QString getPluginResourcePath(const QString &name, ResourceScope scope) const override;

private:
    std::map<QString, std::unique_ptr<KPlugin>> m_plugins;
};

} // namespace standin
