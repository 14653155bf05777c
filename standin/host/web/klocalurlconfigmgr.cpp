/*
 * Resolves local addresses to files below registered folders. For /addons/shop/js/main.js the
 * folder registered as "shop" is looked up and js/main.js is sought in it; an unknown name or a
 * missing file gives an empty path.
 */
#include "dizaver/klocalurlconfigmgr.h"

#include <QFileInfo>

namespace dizaver {

void KLocalUrlConfigMgr::registerFolder(const QString &name, const QString &folder)
{
    m_folders.insert(name, folder);
}

QString KLocalUrlConfigMgr::filePath(const QUrl &url) const
{
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith("/addons/"))
        return {};
    const auto registered = m_folders.constFind(path.section('/', 2, 2));
    if (registered == m_folders.constEnd())
        return {};
    const QString folder = QFileInfo(*registered).canonicalFilePath();
    if (folder.isEmpty())
        return {};

    const QFileInfo file(folder + '/' + path.section('/', 3));
    const QString resolved = file.canonicalFilePath();
    // Both paths are canonical, so ".." and symbolic links cannot lead out of the folder. The
    // added slash keeps /srv/shop2 from passing for /srv/shop.
    return file.isFile() && resolved.startsWith(folder + '/') ? resolved : QString();
}

KLocalUrlConfigMgr *GetLocalUrlConfigMgr()
{
    static KLocalUrlConfigMgr manager;
    return &manager;
}

} // namespace dizaver
