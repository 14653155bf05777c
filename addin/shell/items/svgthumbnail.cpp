#include "shell/items/svgthumbnail.h"

#include "dizaver/marglet.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

/// The drawing in the middle of an image of that size; null when the file holds none.
QImage render(const QString &path, const QSize &size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter,
                    marglet::calcCenterRect(image.rect(), renderer.defaultSize().scaled(size, Qt::KeepAspectRatio)));
    return image;
}

/// Keeps the picture of the size that was last asked for, since all cells of a gallery have one size.
class ThumbnailEngine : public QIconEngine
{
public:
    ThumbnailEngine(const QString &path, const QImage &picture)
        : m_path(path)
        , m_picture(picture)
    {}

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (size != m_picture.size())
            m_picture = render(m_path, size);
        return QPixmap::fromImage(m_picture, Qt::NoOpaqueDetection);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QIconEngine *clone() const override { return new ThumbnailEngine(m_path, m_picture); }

private:
    QString m_path;
    QImage m_picture;
};

} // namespace

QIcon decodeSvgThumbnail(const QString &path, const QSize &size)
{
    const QImage picture = render(path, size);
    return picture.isNull() ? QIcon() : QIcon(new ThumbnailEngine(path, picture));
}
