#include "services/store/chartdisplaynames.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <span>

namespace {

constexpr const char *chartTypeKeys[] = {
    "clustered-column",
    "stacked-column",
    "percent-stacked-column",
    "normal-line",
    "stacked-line",
    "percent-stacked-line",
    "line-with-markers",
    "stacked-line-with-marker",
    "percent-stacked-line-with-markers",
    "normal-pie",
    "3d-pie",
    "pie-of-pie",
    "bar-of-pie",
    "doughnut",
    "clustered-bar",
    "stacked-bar",
    "percent-stacked-bar",
    "normal-area",
    "stacked-area",
    "percent-stacked-area",
    "normal-scatter",
    "scatter-with-smooth-lines-and-markers",
    "scatter-with-smooth-lines",
    "scatter-with-straight-lines-and-markers",
    "scatter-with-straight-lines",
    "bubble",
    "3dbubble",
    "high-low-close",
    "open-high-low-close",
    "volume-high-low-close",
    "volume-open-high-low-close",
    "normal-radar",
    "radar-with-markers",
    "filled-radar",
    "clustered-column-chart-line-chart",
    "clustered-column-chart-line-chart2",
    "stacked-area-clustered-column",
    "custom-combination",
    "onlinechart",
    "treemap",
    "sunburst",
    "histogram",
    "pareto",
    "boxwhisker",
    "waterfall",
    "funnel",
};

constexpr const char *chartCategoryKeys[] = {
    "column", "line", "pie", "bar", "area", "scatter", "bubble", "stock", "radar", "combo", "doughnut",
};

// The keys are their own source texts; the words are in the translation file.
std::optional<QString> lookupDisplayName(std::span<const char *const> keys, const char *context, const QString &key)
{
    const auto found = std::ranges::find_if(keys, [&key](const char *known) { return key == known; });
    if (found == keys.end())
        return std::nullopt;
    return QCoreApplication::translate(context, *found);
}

} // namespace

QString chartTypeDisplayName(const QString &key)
{
    return lookupDisplayName(chartTypeKeys, "KxOnlineChartGalleryCommand", key).value_or(key);
}

QString chartCategoryDisplayName(const QString &key, bool emptyWhenAbsent)
{
    return lookupDisplayName(chartCategoryKeys, "PlotbayTypeQuickCommand", key)
        .value_or(emptyWhenAbsent ? QString() : key);
}
