#include "services/paths/datafolders.h"

#include "dizaver/kxloggerlite.h"
#include "services/companions/modules.h"
#include "services/host/client.h"
#include "zorbit/dirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

QString dataDir()
{
    const QString path = zorbit::dirs::officeData() + QDir::separator() + "onlinechart";
    if (const QDir dir(path); !dir.exists())
        dir.mkpath(dir.absolutePath());
    return path;
}

QString dataSubDir(const QString &name)
{
    return dataDir() + QDir::separator() + name + QDir::separator();
}

QString cacheDir()
{
    return dataSubDir("cache");
}

QString iconsDir()
{
    return dataSubDir("icons");
}

QString imageDir()
{
    return dataSubDir("image");
}

QString safeFileName(const QString &name)
{
    if (name == "." || name == "..")
        return QString(name).replace('.', "%2E");
    return QString(name).replace('/', "%2F").replace('\\', "%5C").replace(QChar::Null, "%00");
}

QString fileNameForUrl(const QString &url)
{
    return safeFileName(url.mid(url.lastIndexOf('/') + 1));
}

QString crtxCachePath(const QString &id)
{
    return cacheDir() + safeFileName(id) + ".crtx";
}

QString webChartCachePath(const QString &id)
{
    return cacheDir() + safeFileName(id) + ".json";
}

QString dataFilePathForUrl(const QString &url, const QString &subDir)
{
    return dataSubDir(subDir) + fileNameForUrl(url);
}

QString cacheFilePathForUrl(const QString &url)
{
    return dataFilePathForUrl(url, "cache");
}

QString imageFilePathForUrl(const QString &url)
{
    return dataFilePathForUrl(url, "image");
}

QString localStorageDbPath()
{
    return dataDir() + QDir::separator() + "localstorage.db";
}

QString muiResourceDir()
{
    return zorbit::dirs::pluginResourceDirPath(addinAddress(), {}) + "/mui/";
}

void checkClearImageData()
{
    constexpr int pictureLimit = 3000;

    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return;

    QDir folder(imageDir());
    if (!folder.exists())
        return;
    const QStringList pictures =
        folder.entryList({"*.jpg", "*.png", "*.svg", "*.gif"}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    if (pictures.size() <= pictureLimit)
        return;

    const bool isRemoved = folder.removeRecursively();
    KxLoggerLite::writeInfo(PluginName, QString("checkClearImageData result:%1").arg(int(isRemoved)));
}
