#include "standin/store/pictures.h"

#include "standin/charts/renderer.h"
#include "standin/store/gifwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QPainter>
#include <QSvgGenerator>

namespace standin::store::pictures {
namespace {

// The shape of the galleries' items.
constexpr QSize ChartSize(430, 240);
constexpr int BigFactor = 2;

void onGuiThread(const std::function<void()> &draw)
{
    QMetaObject::invokeMethod(qApp, draw, Qt::BlockingQueuedConnection);
}

QImage painted(const QSize &size, int factor, const std::function<void(QPainter &)> &paint)
{
    QImage image(size * factor, QImage::Format_RGB32);
    image.fill(Qt::white);
    onGuiThread([&] {
        QPainter painter(&image);
        painter.scale(factor, factor);
        paint(painter);
    });
    return image;
}

QImage chartImage(const charts::Chart &chart, bool big, double growth = 1)
{
    return painted(ChartSize, big ? BigFactor : 1,
                   [&](QPainter &painter) { charts::paintChart(painter, QRect({}, ChartSize), chart, growth); });
}

QByteArray toPng(const QImage &image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

void setPixelSize(QPainter &painter, int size, bool bold)
{
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    painter.setFont(font);
}

} // namespace

QByteArray svg(const charts::Chart &chart)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setTitle(chart.title.toHtmlEscaped());
    generator.setViewBox(QRect({}, ChartSize));
    onGuiThread([&] {
        QPainter painter(&generator);
        charts::paintChart(painter, QRect({}, ChartSize), chart);
    });
    return buffer.data();
}

QByteArray png(const charts::Chart &chart, bool big)
{
    return toPng(chartImage(chart, big));
}

QByteArray gif(const charts::Chart &chart, bool big)
{
    constexpr int Steps = 9;
    constexpr int StepMs = 70;
    constexpr int HoldMs = 1500;

    const QEasingCurve curve(QEasingCurve::OutQuad);
    QList<GifFrame> frames = {{chartImage(chart, big), HoldMs}};
    for (int step = 1; step < Steps; ++step)
        frames.append({chartImage(chart, big, curve.valueForProgress(double(step) / Steps)), StepMs});
    return writeGif(frames);
}

QByteArray dataTable(const charts::ChartData &data)
{
    constexpr QSize Size(312, 156);
    constexpr int MaxRows = 6;

    const int rows = std::min(data.rowCount(), MaxRows) + 1;
    const int columns = data.series.size() + 1;
    const auto textAt = [&](int row, int column) {
        if (column == 0)
            return row == 0 ? QString() : data.label(row - 1);
        const charts::Series &series = data.series[column - 1];
        return row == 0 ? series.name : QString::number(series.values.value(row - 1));
    };
    return toPng(painted(Size, BigFactor, [&](QPainter &painter) {
        const QSizeF cell(Size.width() / double(columns), Size.height() / double(rows));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QRectF rect(QPointF(column * cell.width(), row * cell.height()), cell);
                painter.setPen(QPen(QColor(0xd5dae3), 0));
                painter.setBrush(QColor(row == 0 ? 0xe6eefe : column == 0 ? 0xf5f7fa : 0xffffff));
                painter.drawRect(rect);
                painter.setPen(QColor(0x3d4451));
                setPixelSize(painter, 12, row == 0);
                painter.drawText(rect, Qt::AlignCenter, textAt(row, column));
            }
        }
    }));
}

QByteArray avatar(const QString &name)
{
    constexpr QRect Rect(0, 0, 96, 96);
    return toPng(painted(Rect.size(), 1, [&](QPainter &painter) {
        painter.fillRect(Rect, QColor::fromHsv(int(qHash(name) % 360), 160, 200));
        painter.setPen(Qt::white);
        setPixelSize(painter, 52, true);
        painter.drawText(Rect, Qt::AlignCenter, name.left(name.front().isHighSurrogate() ? 2 : 1).toUpper());
    }));
}

} // namespace standin::store::pictures
