/*
 * Holds the two thumbnail caches, each created on first use and kept until the program ends, and
 * tells by suffix which one a file belongs to.
 */
#include "shell/items/previewcaches.h"

#include <QFileInfo>

namespace {
constexpr int IconCapacity = 100;
constexpr int ImageCapacity = 30;
} // namespace

KxLruCache<QIcon> &previewIconCache()
{
    static KxLruCache<QIcon> cache(IconCapacity);
    return cache;
}

KxLruCache<QImage> &previewImageCache()
{
    static KxLruCache<QImage> cache(ImageCapacity);
    return cache;
}

bool isSvgFile(const QString &path)
{
    return QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) == 0;
}
