#include "standin/charts/samples.h"

#include "standin/charts/tilemap.h"

namespace standin::charts {
namespace {

Chart titled(const QString &title, const QStringList &labels, const QList<Series> &series)
{
    Chart chart;
    chart.title = title;
    for (const QString &label : labels)
        chart.data.categories.append({label});
    chart.data.series = series;
    return chart;
}

Chart stockSample(const ChartType &type)
{
    QList<Series> series = {
        {"High", {46, 52, 50, 57, 61}}, {"Low", {31, 38, 35, 39, 47}}, {"Close", {42, 48, 40, 53, 51}}};
    if (type.has(Opening))
        series.prepend({"Open", {35, 42, 48, 42, 57}});
    if (type.has(Volume))
        series.prepend({"Volume", {70, 120, 150, 95, 110}});
    return titled("Share Price", {"Mon", "Tue", "Wed", "Thu", "Fri"}, series);
}

Chart sampleOf(const ChartType &type)
{
    switch (type.family()) {
    case Family::Line:
    case Family::Area:
        return titled("Monthly Visitors", {"Jan", "Feb", "Mar", "Apr", "May", "Jun"},
                      {{"Web", {42, 55, 49, 68, 63, 82}},
                       {"Mobile", {25, 31, 38, 35, 47, 56}},
                       {"Shop", {12, 17, 14, 22, 19, 28}}});
    case Family::Pie:
    case Family::Doughnut:
    case Family::Treemap:
    case Family::Sunburst:
        return titled("Market Share", {"North", "South", "East", "West", "Other"}, {{"Share", {36, 24, 18, 13, 9}}});
    case Family::Scatter:
        return titled("Growth by Dose", {"1", "2", "3", "5", "6", "8"},
                      {{"Trial A", {18, 41, 33, 62, 55, 78}}, {"Trial B", {9, 17, 24, 21, 38, 45}}});
    case Family::Bubble:
        return titled("Reach and Return", {"1", "2", "4", "5", "7"},
                      {{"Return", {24, 58, 36, 72, 48}}, {"Reach", {6, 14, 22, 10, 30}}});
    case Family::Stock:
        return stockSample(type);
    case Family::Radar:
        return titled("Product Ratings", {"Speed", "Price", "Design", "Range", "Care", "Safety"},
                      {{"Ours", {88, 62, 90, 70, 82, 76}}, {"Rival", {58, 80, 52, 78, 48, 60}}});
    case Family::Histogram:
        return titled("Delivery Days", {"1", "2", "3", "4", "5", "6"}, {{"Orders", {14, 38, 62, 45, 22, 9}}});
    case Family::BoxWhisker:
        return titled("Test Scores", {"1", "2", "3", "4", "5", "6", "7"},
                      {{"Class A", {42, 55, 61, 66, 70, 78, 92}},
                       {"Class B", {30, 44, 50, 53, 62, 68, 80}},
                       {"Class C", {52, 63, 70, 77, 81, 85, 96}}});
    case Family::Waterfall:
        return titled("Cash Flow", {"Start", "Sales", "Fees", "Wages", "Rent", "Tax"},
                      {{"Change", {40, 35, 18, -28, -14, -9}}});
    case Family::Funnel:
        return titled("Sales Funnel", {"Visits", "Leads", "Offers", "Orders"}, {{"People", {96, 68, 41, 22}}});
    default:
        return titled("Quarterly Sales", {"Q1", "Q2", "Q3", "Q4"},
                      {{"North", {43, 55, 62, 78}}, {"South", {32, 44, 38, 57}}, {"West", {20, 26, 35, 46}}});
    }
}

} // namespace

ChartData sampleData(int type)
{
    return sampleChart(type).data;
}

ChartData sampleMapData(const QString &region)
{
    const QList<Tile> tiles = regionTiles(region);
    if (tiles.isEmpty())
        return sampleData(int(Family::Pie));

    ChartData data{{}, {{"Sales", {}}}};
    for (const Tile &tile : tiles) {
        data.categories.append({tile.name});
        data.series[0].values.append(10 + (tile.cell.x() * 37 + tile.cell.y() * tile.cell.y() * 23) % 89);
    }
    return data;
}

Chart sampleChart(int type, int style)
{
    const ChartType *known = findChartType(type);
    if (!known)
        known = findChartType(ClusteredColumn);
    Chart chart = sampleOf(*known);
    chart.type = known->code;
    chart.style = style;
    chart.look = presetLook(style);
    return chart;
}

} // namespace standin::charts
