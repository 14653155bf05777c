#pragma once

#include <QString>

/// An address inside the add-in, by which the host's look-ups find the module.
const void *addinAddress();

/// The file of a module: where it was loaded from, or else where it should be installed.
QString GetModulePath(const QString &moduleName);
QString configuredModulePath(const QString &moduleName);

/// "major.minor.build.revision" of the module that holds the address; "0.0.0.0" when it has none.
QString moduleFileVersion(const void *addressInModule);
