#pragma once

#include <QStringList>

/// The files below the add-in's folder that are not a whole picture, a whole template or part of the cache database.
QStringList damagedCacheFiles(const QString &dataDir);
