#pragma once

#include <QIcon>

/// An icon of the SVG file that is already drawn at the size, in device pixels; null when the file does not load.
/// Any thread may call it. An icon from QIcon::addFile() parses its file twice, and then again in its first paint.
QIcon decodeSvgThumbnail(const QString &path, const QSize &size);
