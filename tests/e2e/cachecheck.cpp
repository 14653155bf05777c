/*
 * Walks the add-in's cache folder with all its subfolders, hidden files included, and returns the
 * names, without paths, of files that cannot be loaded as what their suffix says.
 */
#include "e2e/cachecheck.h"

#include "standin/charts/charttemplate.h"

#include <QDirIterator>
#include <QImageReader>

static bool isWhole(const QFileInfo &file)
{
    const QString suffix = file.suffix();
    // The database and its side files are judged by name alone; their content is not opened.
    if (file.completeBaseName() == "localstorage")
        return QStringList{"db", "db-journal", "db-wal", "db-shm"}.contains(suffix);
    if (suffix == "crtx" || suffix == "json")
        return standin::charts::ChartTemplate::load(file.filePath()).has_value();
    return QStringList{"png", "gif", "svg"}.contains(suffix) && !QImageReader(file.filePath()).read().isNull();
}

QStringList damagedCacheFiles(const QString &dataDir)
{
    QStringList damaged;
    QDirIterator files(dataDir + "/onlinechart", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (const QFileInfo file(files.next()); !isWhole(file))
            damaged << file.fileName();
    }
    return damaged;
}
