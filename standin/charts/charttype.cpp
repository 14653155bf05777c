/*
 * Holds the table of chart types and translates between their codes and their text keys. Lookups
 * accept either one exact type or a whole family, given by the family's code or its lower-case
 * category name; a family stands for its first type in the table. They all go through firstType(),
 * so the order of the entries decides such cases. Results point into the constant table, so
 * callers may keep them and must not delete them.
 */
#include "standin/charts/charttype.h"

#include <algorithm>

namespace standin::charts {
namespace {

// Within a family, put the type that should represent it first. Keys are written into saved charts
// and templates, so renaming one makes those unreadable. An entry without flags has none of the
// variations.
constexpr ChartType Types[] = {
    {"clustered-column", ClusteredColumn, "Clustered Column"},
    {"stacked-column", 0xD2001, "Stacked Column", Stacked},
    {"percent-stacked-column", 0xD2002, "100% Stacked Column", Stacked | Percent},
    {"normal-line", 0x60001, "Line"},
    {"stacked-line", 0x60002, "Stacked Line", Stacked},
    {"percent-stacked-line", 0x60003, "100% Stacked Line", Stacked | Percent},
    {"line-with-markers", 0x60004, "Line with Markers", Markers},
    {"stacked-line-with-marker", 0x60005, "Stacked Line with Markers", Stacked | Markers},
    {"percent-stacked-line-with-markers", 0x60006, "100% Stacked Line with Markers", Stacked | Percent | Markers},
    {"normal-pie", 0x50001, "Pie"},
    {"3d-pie", 0x50002, "3-D Pie"},
    {"pie-of-pie", 0x50003, "Pie of Pie"},
    {"bar-of-pie", 0x50007, "Bar of Pie"},
    {"doughnut", 0x40001, "Doughnut"},
    {"clustered-bar", 0x20001, "Clustered Bar"},
    {"stacked-bar", 0x20002, "Stacked Bar", Stacked},
    {"percent-stacked-bar", 0x20003, "100% Stacked Bar", Stacked | Percent},
    {"normal-area", 0x10001, "Area"},
    {"stacked-area", 0x10002, "Stacked Area", Stacked},
    {"percent-stacked-area", 0x10003, "100% Stacked Area", Stacked | Percent},
    {"normal-scatter", 0x80001, "Scatter", Markers},
    {"scatter-with-smooth-lines-and-markers", 0x80002, "Scatter with Smooth Lines and Markers",
     Lines | Smooth | Markers},
    {"scatter-with-smooth-lines", 0x80003, "Scatter with Smooth Lines", Lines | Smooth},
    {"scatter-with-straight-lines-and-markers", 0x80004, "Scatter with Straight Lines and Markers", Lines | Markers},
    {"scatter-with-straight-lines", 0x80005, "Scatter with Straight Lines", Lines},
    {"bubble", 0x30001, "Bubble"},
    {"3dbubble", 0x30002, "3-D Bubble"},
    {"high-low-close", 0x90001, "High-Low-Close"},
    {"open-high-low-close", 0x90002, "Open-High-Low-Close", Opening},
    {"volume-high-low-close", 0x90003, "Volume-High-Low-Close", Volume},
    {"volume-open-high-low-close", 0x90004, "Volume-Open-High-Low-Close", Volume | Opening},
    {"normal-radar", 0x70001, "Radar"},
    {"radar-with-markers", 0x70002, "Radar with Markers", Markers},
    {"filled-radar", 0x70003, "Filled Radar", Filled},
    {"clustered-column-chart-line-chart", 0x140001, "Clustered Column - Line"},
    {"clustered-column-chart-line-chart2", 0x140002, "Clustered Column - Line on Secondary Axis", Markers},
    {"stacked-area-clustered-column", 0x140003, "Stacked Area - Clustered Column", Filled},
    {"custom-combination", CustomCombination, "Custom Combination", Smooth | Markers},
    {"onlinechart", 0x150001, "Online Chart"},
    {"treemap", 0x160001, "Treemap"},
    {"sunburst", 0x170001, "Sunburst"},
    {"histogram", 0x180001, "Histogram"},
    {"pareto", 0x180002, "Pareto", Cumulative},
    {"boxwhisker", 0x190001, "Box and Whisker"},
    {"waterfall", 0x1A0001, "Waterfall"},
    {"funnel", 0x1B0001, "Funnel"},
};

// Each family used in Types needs an entry, because category() dereferences its search result
// directly. The lower-case form of a name also serves as a lookup key, so a change here affects
// findChartType() as well.
constexpr std::pair<Family, const char *> Categories[] = {
    {Family::Area, "Area"},
    {Family::Bar, "Bar"},
    {Family::Bubble, "Bubble"},
    {Family::Doughnut, "Doughnut"},
    {Family::Pie, "Pie"},
    {Family::Line, "Line"},
    {Family::Radar, "Radar"},
    {Family::Scatter, "Scatter"},
    {Family::Stock, "Stock"},
    {Family::Column, "Column"},
    {Family::Combo, "Combo"},
    {Family::Online, "Online"},
    {Family::Treemap, "Treemap"},
    {Family::Sunburst, "Sunburst"},
    {Family::Histogram, "Histogram"},
    {Family::BoxWhisker, "BoxWhisker"},
    {Family::Waterfall, "Waterfall"},
    {Family::Funnel, "Funnel"},
};

// Returns the earliest match, or null when there is none, so that callers can test the pointer
// instead of comparing with the end of the table.
template<typename Predicate>
const ChartType *firstType(Predicate matches)
{
    const auto found = std::ranges::find_if(Types, matches);
    return found == std::end(Types) ? nullptr : found;
}

} // namespace

QString ChartType::category() const
{
    // Searches by the first member of each pair, the family, and takes the name beside it.
    return std::ranges::find(Categories, family(), &std::pair<Family, const char *>::first)->second;
}

std::span<const ChartType> chartTypes()
{
    return Types;
}

// Takes a type's own code or the bare code of a family, which finds the first type of that family.
// Null means that the code is unknown.
const ChartType *findChartType(int code)
{
    return firstType([code](const ChartType &type) { return type.code == code || int(type.family()) == code; });
}

const ChartType *findChartType(const QString &key)
{
    // Exact keys go first, since some words are both: "treemap" is a type key and also the
    // lower-case form of a category.
    if (const ChartType *type = firstType([&](const ChartType &type) { return key == QLatin1String(type.key); }))
        return type;
    // Lowers the category but not the key, so "pie" finds a type while "Pie" finds none.
    return firstType([&](const ChartType &type) { return key == type.category().toLower(); });
}

// Keeps the difference between a type and a family: "treemap" is an exact key and gives 0x160001,
// while "pie" matches a category and gives the family's code instead of that of its first type. An
// unknown key gives 0.
int chartTypeCode(const QString &key)
{
    const ChartType *type = findChartType(key);
    if (!type)
        return 0;
    return key == QLatin1String(type->key) ? type->code : int(type->family());
}

// Not a full inverse of chartTypeCode(): a family's code comes back as the key of its first type,
// not as the category name. An unknown code gives an empty string, which Chart::fromJson() would
// then refuse as a type.
QString chartTypeKey(int code)
{
    const ChartType *type = findChartType(code);
    return type ? type->key : QString();
}

} // namespace standin::charts
