#include "standin/charts/renderer.h"

#include "standin/charts/plotbuilder.h"
#include "standin/charts/tilemap.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace standin::charts {
namespace {

// Texts and margins are sized for a chart this large; a smaller one is scaled down as a whole.
constexpr QSizeF DesignSize(430, 240);
constexpr double MaxScale = 1.25;
constexpr int MaxTiles = 200;

void paintTile(QPainter &painter, const QRectF &rect, const QColor &color, const QString &text)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 3, 3);
    painter.setPen(qGray(color.rgb()) > 160 ? QColor(0x22262e) : Qt::white);
    painter.drawText(rect, Qt::AlignCenter, painter.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
}

/// Each row's share of the first series' largest magnitude; 0 for an empty cell.
QList<double> weightsOf(const ChartData &data)
{
    QList<double> weights = data.series.value(0).values.mid(0, MaxTiles);
    double largest = 0;
    for (double &weight : weights) {
        weight = std::isfinite(weight) ? std::abs(weight) : 0;
        largest = std::max(largest, weight);
    }
    for (double &weight : weights)
        weight = largest > 0 ? weight / largest : 0;
    return weights;
}

void paintMap(QPainter &painter, const QRectF &area, const Chart &chart, double growth)
{
    const QList<double> weights = weightsOf(chart.data);
    QStringList names;
    for (int row = 0; row < weights.size(); ++row)
        names.append(chart.data.label(row));

    // Data that names none of the region's tiles is laid out in rows, rather than not shown.
    QList<Tile> tiles = regionTiles(chart.region);
    if (std::none_of(tiles.begin(), tiles.end(), [&](const Tile &tile) { return names.contains(tile.name); })) {
        tiles.clear();
        const int columns = int(std::ceil(std::sqrt(names.size() * 1.5)));
        for (int row = 0; row < names.size(); ++row)
            tiles.append({names[row], {row % columns, row / columns}});
    }

    QSizeF cells(1, 1);
    for (const Tile &tile : std::as_const(tiles))
        cells = cells.expandedTo(QSizeF(tile.cell.x() + 1, tile.cell.y() + 1));
    const double height = std::min(area.height() / cells.height(), area.width() / cells.width());
    const QSizeF size(std::min(height * 1.5, area.width() / cells.width()), height);
    const QPointF origin = area.center() - QPointF(size.width() * cells.width(), size.height() * cells.height()) / 2;

    const Look &look = chart.look;
    for (const Tile &tile : std::as_const(tiles)) {
        const int row = names.indexOf(tile.name);
        const QColor color = row < 0 ? blend(look.background, look.text, 0.1)
                                     : blend(look.background, look.color(0), 0.15 + 0.85 * weights[row] * growth);
        const QPointF offset(tile.cell.x() * size.width(), tile.cell.y() * size.height());
        paintTile(painter, QRectF(origin + offset, size), color, tile.name);
    }
}

/// Cuts each row's share off the longer side of what is left.
void paintTreemap(QPainter &painter, QRectF rest, const Chart &chart, double growth)
{
    const QList<double> weights = weightsOf(chart.data);
    for (int row = 0; row < weights.size(); ++row) {
        if (weights[row] == 0)
            continue;
        const double share = weights[row] / std::accumulate(weights.begin() + row, weights.end(), 0.0);
        QRectF tile = rest;
        if (rest.width() > rest.height() * 1.4) {
            tile.setWidth(rest.width() * share);
            rest.setLeft(tile.right());
        } else {
            tile.setHeight(rest.height() * share);
            rest.setTop(tile.bottom());
        }
        paintTile(painter, tile, blend(chart.look.background, chart.look.color(row), growth), chart.data.label(row));
    }
}

} // namespace

void paintChart(QPainter &painter, const QRectF &rect, const Chart &chart, double growth)
{
    if (rect.isEmpty())
        return;
    const double scale = std::min({rect.width() / DesignSize.width(), rect.height() / DesignSize.height(), MaxScale});
    const QRectF frame(QPointF(), rect.size() / scale);

    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QtCharts::QChart *plot = PlotBuilder::build(chart, growth).release();
    plot->setLayoutDirection(Qt::LeftToRight);
    scene.addItem(plot);
    plot->setGeometry(frame);
    plot->layout()->activate();

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(rect, chart.look.background);
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    scene.render(&painter, frame, frame);

    painter.setFont(lookFont(chart.look, 11));
    const QRectF tileArea = plot->plotArea().adjusted(4, 0, 0, -8);
    if (chart.kind == Kind::Map)
        paintMap(painter, tileArea, chart, growth);
    else if (familyOf(chart.type) == Family::Treemap)
        paintTreemap(painter, tileArea, chart, growth);
    painter.restore();
}

QImage renderChart(const Chart &chart, const QSize &size, qreal pixelRatio)
{
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(pixelRatio);
    image.fill(chart.look.background);
    QPainter painter(&image);
    paintChart(painter, QRectF(QPointF(), size), chart);
    return image;
}

} // namespace standin::charts
