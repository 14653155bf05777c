#include "standin/store/gifwriter.h"

#include <QHash>

#include <algorithm>

#include <gif_lib.h>

namespace standin::store {
namespace {

constexpr int ColorBits = 8;
constexpr int ColorCount = 1 << ColorBits;

QVector<QRgb> commonestColors(const QImage &image)
{
    // Near shades count as one, or a single gradient would take the whole table.
    constexpr QRgb ShadeMask = 0xf8f8f8;
    struct Shade
    {
        QRgb color = 0;
        int count = 0;
    };

    QHash<QRgb, int> counts;
    const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
    for (int i = 0; i < image.width() * image.height(); ++i)
        ++counts[pixels[i]];
    QHash<QRgb, Shade> byShade;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        Shade &shade = byShade[it.key() & ShadeMask];
        if (it.value() > shade.count)
            shade = {it.key(), it.value()};
    }

    QList<Shade> shades = byShade.values();
    std::sort(shades.begin(), shades.end(), [](const Shade &a, const Shade &b) { return a.count > b.count; });
    QVector<QRgb> colors;
    for (int i = 0; i < ColorCount; ++i)
        colors.append(shades.value(i, shades.first()).color);
    return colors;
}

bool putLoop(GifFileType *gif)
{
    // The application block that every reader takes as "repeat", with a count of 0 for "for ever".
    constexpr char Application[] = "NETSCAPE2.0";
    constexpr GifByteType Forever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE)
           && EGifPutExtensionBlock(gif, sizeof Application - 1, Application)
           && EGifPutExtensionBlock(gif, sizeof Forever, Forever) && EGifPutExtensionTrailer(gif);
}

bool putFrame(GifFileType *gif, const GifFrame &frame, const QVector<QRgb> &colors)
{
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, frame.milliseconds / 10, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    QImage indexed = frame.image.convertToFormat(QImage::Format_Indexed8, colors);
    bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(EGifGCBToExtension(&control, extension)), extension)
              && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr);
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(gif, indexed.scanLine(y), indexed.width());
    return ok;
}

} // namespace

QByteArray writeGif(const QList<GifFrame> &frames)
{
    const QImage &first = frames.first().image;
    const QVector<QRgb> colors = commonestColors(first);
    GifColorType table[ColorCount];
    std::ranges::transform(colors, table, [](QRgb color) {
        return GifColorType{GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))};
    });
    const ColorMapObject colorMap{ColorCount, ColorBits, false, table};

    QByteArray bytes;
    const auto append = [](GifFileType *gif, const GifByteType *data, int size) {
        static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), size);
        return size;
    };
    GifFileType *gif = EGifOpen(&bytes, append, nullptr);
    if (!gif)
        return {};
    EGifSetGifVersion(gif, true);
    const bool written = EGifPutScreenDesc(gif, first.width(), first.height(), ColorBits, 0, &colorMap) && putLoop(gif)
                         && std::ranges::all_of(frames, [&](const GifFrame &f) { return putFrame(gif, f, colors); });
    const bool closed = EGifCloseFile(gif, nullptr);
    return written && closed ? bytes : QByteArray();
}

} // namespace standin::store
