#pragma once

#include <QString>

/// An installed plug-in. Once loaded it stays until the process ends.
class KPlugin
{
public:
    enum class State { Loaded, Failed };
    enum LoadReason { OnDemand = 0 };
    enum LoadMode { Synchronous = 1 };

    virtual ~KPlugin() = default;

    virtual State load(LoadReason reason, LoadMode mode) = 0;
    /// An exported function, loading the plug-in first; null when there is none.
    virtual QFunctionPointer resolve(const char *symbol) = 0;
};

/// Knows the installed plug-ins, and owns them.
class KPluginManager
{
public:
    enum ResourceScope { Installed = 1 };

    static KPluginManager *getInstance();
    virtual ~KPluginManager() = default;

    /// Null when no such plug-in is installed.
    virtual KPlugin *getPlugin(const QString &name) = 0;
    virtual QString getPluginResourcePath(const QString &name, ResourceScope scope) const = 0;
};
