/*
 * Finds a module's file, preferring the path it was really loaded from to the one that the plugin
 * configuration gives, and formats module versions.
 */
#include "services/companions/modules.h"

#include "dizaver/kxloggerlite.h"
#include "os/module.h"
#include "zorbit/dirs.h"

#include <QDir>

const void *addinAddress()
{
    // Static data lies in the module's own image, which a stack variable's address would not.
    static const char marker = 0;
    return &marker;
}

QString GetModulePath(const QString &moduleName)
{
    if (const auto loaded = os::loadedModulePath(moduleName)) {
        // A loaded module with an empty path is logged, then treated as one that is not loaded.
        if (!loaded->isEmpty())
            return *loaded;
        KxLoggerLite::writeInfo("ktilbomodulepath", QString("GetModulePath failed moduleName: %1").arg(moduleName));
    }
    return configuredModulePath(moduleName);
}

QString configuredModulePath(const QString &moduleName)
{
    return QDir(kpluginconfig::getPluginPath(moduleName, {})).absoluteFilePath(zorbit::getLibFileName(moduleName));
}

QString moduleFileVersion(const void *addressInModule)
{
    const auto version = os::moduleVersion(addressInModule);
    if (!version)
        return "0.0.0.0";
    const auto [major, minor, build, revision] = *version;
    return QString("%1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision);
}
