#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace standin::store {

struct GifFrame
{
    QImage image; ///< In Format_RGB32.
    int milliseconds = 0;
};

/// A looping GIF of frames of one size, in the first frame's commonest colours; empty when it cannot be written.
QByteArray writeGif(const QList<GifFrame> &frames);

} // namespace standin::store
