#include "zorbit/dirs.h"

#include "standin/host/core/addin.h"
#include "standin/host/core/environment.h"

#include <QDir>
#include <QRegularExpression>

#include <dlfcn.h>

using standin::Environment;

namespace zorbit {

QString getLibFileName(const QString &moduleName)
{
    return "lib" + moduleName + ".so";
}

QString pluginconfig::getPluginPath(const QString &pluginName, const QString &subPath)
{
    return QDir::cleanPath(Environment::pluginDir() + '/' + pluginName + '/' + subPath);
}

QString dirs::officeData()
{
    return Environment::dataDir();
}

QString dirs::frameworks()
{
    return Environment::dataDir() + "/frameworks";
}

QString dirs::getModuleName(const void *addressInModule)
{
    Dl_info module{};
    if (!dladdr(addressInModule, &module))
        return {};
    const auto library = QRegularExpression(R"(/lib([^/]+)\.so$)").match(QFile::decodeName(module.dli_fname));
    // Only a program that has the add-in linked into it asks about an address outside every library.
    return library.hasMatch() ? library.captured(1) : standin::AddIn::Name;
}

QString dirs::pluginResourceDirPath(const void *addressInModule, const QString &subPath)
{
    return pluginconfig::getPluginPath(getModuleName(addressInModule), subPath);
}

QStringList dirs::pluginMuiPath(const QString &pluginName, const void *addressInModule)
{
    return {pluginResourceDirPath(addressInModule, "mui"), officeData() + "/mui/" + pluginName};
}

} // namespace zorbit
