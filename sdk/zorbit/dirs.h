#pragma once

#include <QStringList>

namespace zorbit {

/// The file name of the module of that bare name.
QString getLibFileName(const QString &moduleName);

namespace pluginconfig {

/// The folder in which the plug-in is installed.
QString getPluginPath(const QString &pluginName, const QString &subPath);

} // namespace pluginconfig

namespace dirs {

/// The user's data folder.
QString officeData();
/// The folder of the resources that all apps share.
QString frameworks();

/// The bare name of the module that holds the address.
QString getModuleName(const void *addressInModule);
QString pluginResourceDirPath(const void *addressInModule, const QString &subPath);
/// The folders that hold the plug-in's files for each language, the preferred one first.
QStringList pluginMuiPath(const QString &pluginName, const void *addressInModule);

} // namespace dirs
} // namespace zorbit

namespace kpluginconfig = zorbit::pluginconfig;
