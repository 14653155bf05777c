#pragma once

#include "shell/items/kxlrucache.h"

#include <QIcon>
#include <QImage>

// The decoded thumbnails of all items, by file path. For the UI thread only.

/// Holds the files for which isSvgFile() is true.
KxLruCache<QIcon> &previewIconCache();
/// Holds all other files.
KxLruCache<QImage> &previewImageCache();

bool isSvgFile(const QString &path);
