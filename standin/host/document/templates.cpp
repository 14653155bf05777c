/*
 * Puts chart templates into a document, as a new shape or over an existing chart. Both ways use
 * dress() for the look, and the change itself goes through insertShape() or editShape(), so a
 * read-only document or a locked page refuses it and undo covers it.
 */
#include "standin/host/document/templates.h"

#include "standin/charts/tilemap.h"
#include "standin/host/document/document.h"

#include <algorithm>

namespace standin {
namespace {

bool suits(const charts::ChartData &data, const charts::ChartTemplate &source)
{
    if (!charts::matchesDataRule(source.rule, data.series.size(), data.rowCount()))
        return false;
    // For a region with tiles, the first label has to be a tile's name. A region without tiles
    // sets no condition beyond the rule.
    const QList<charts::Tile> tiles = charts::regionTiles(source.region);
    return tiles.isEmpty() || std::any_of(tiles.begin(), tiles.end(), [&](const charts::Tile &tile) {
               return tile.name == data.label(0);
           });
}

void dress(Shape &shape, const charts::ChartTemplate &source, ColorSource colors, const Theme &theme)
{
    source.applyTo(*shape.chart, colors == ColorSource::DocumentTheme ? theme.accents() : QList<QColor>());
    shape.overridesTheme = colors == ColorSource::Template;
    shape.onlineStylePath.clear();
}

} // namespace

int insertTemplate(Document &document, const charts::ChartTemplate &source, ColorSource colors)
{
    const auto data = document.selectedData();
    Shape shape;
    // newChart() brings the selection's data and title along; without suitable data the chart is
    // the template's own sample.
    shape.chart = data && suits(*data, source) ? document.newChart(source.type) : source.sample();
    dress(shape, source, colors, document.theme());
    return document.insertShape(std::move(shape));
}

bool applyTemplate(Document &document, int shapeId, const charts::ChartTemplate &source, ColorSource colors)
{
    const Shape *target = document.shape(shapeId);
    if (!target || !target->chart)
        return false;
    // A map keeps its region, since its numbers mean nothing on the tiles of another.
    charts::ChartTemplate adapted = source;
    if (target->isChart(charts::Kind::Map) && source.kind == charts::Kind::Map)
        adapted.region = target->chart->region;
    return document.editShape(shapeId, [&](Shape &shape) { dress(shape, adapted, colors, document.theme()); });
}

} // namespace standin
