#pragma once

#include <QString>

// Where the add-in's files lie. Sub-folders end with a separator and are created by whoever writes into them.
// Ids and addresses come from the service or from pages; none can name a file outside its folder.

/// Created when missing.
QString dataDir();
QString dataSubDir(const QString &name);
QString cacheDir();
QString iconsDir();
QString imageDir();

/// The name itself, with whatever could lead out of a folder percent-encoded.
QString safeFileName(const QString &name);
/// The safe form of what follows the address's last slash, query included.
QString fileNameForUrl(const QString &url);

QString crtxCachePath(const QString &id);
QString webChartCachePath(const QString &id);
QString dataFilePathForUrl(const QString &url, const QString &subDir);
QString cacheFilePathForUrl(const QString &url);
QString imageFilePathForUrl(const QString &url);
QString localStorageDbPath();

/// The installed translations, icons and theme.
QString muiResourceDir();

/// Removes the image folder once it holds more than 3000 pictures. Does nothing on the UI thread.
void checkClearImageData();
