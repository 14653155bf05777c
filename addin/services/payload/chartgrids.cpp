#include "services/payload/chartgrids.h"

#include "zmo/kctchart.h"
#include "zmo/kctseries.h"

#include <utility>

namespace {

constexpr int categoryLevelLimit = 15;

TextGrid emptyGrid(int rows, int columns)
{
    return TextGrid(rows, QVector<QString>(columns).toList());
}

int columnCount(const TextGrid &grid)
{
    return grid.isEmpty() ? 0 : grid.first().size();
}

QVariantMap seriesEntry(const QString &title, const QStringList &data)
{
    return {{"series_title", title}, {"series_data", data}};
}

} // namespace

QSize chartDataSizeLimit(const QString &chartType)
{
    static constexpr QSize defaultLimit(3, 4);
    static constexpr std::pair<const char *, QSize> stockLimits[] = {
        {"high-low-close", {4, 6}},
        {"open-high-low-close", {5, 6}},
        {"volume-high-low-close", {5, 6}},
        {"volume-open-high-low-close", {6, 6}},
    };
    for (const auto &[type, limit] : stockLimits) {
        if (chartType == type)
            return limit;
    }
    return defaultLimit;
}

TextGrid readSeriesGrid(const chart::KCTChart &model, const QSize &limit)
{
    const chart::KCTSeriesCollection collection = model.seriesCollection();
    int points = 0;
    for (const chart::KCTSeries &series : collection.series)
        points = qMax(points, series.dataByType(chart::KCTSeries::Values).GetCount());
    points = qMin(points, limit.height());

    TextGrid grid = emptyGrid(points + 1, qMin(collection.count(), limit.width()));
    for (int column = 0; column < columnCount(grid); ++column) {
        const chart::KCTSeries *series = collection.itemAtIndex(column);
        const chart::KCTCells values = series->dataByType(chart::KCTSeries::Values);
        grid[0][column] = series->name;
        for (int point = 0; point < points; ++point)
            grid[point + 1][column] = values.cellAt(point).ConvertToString();
    }
    return grid;
}

TextGrid readCategoryGrid(const chart::KCTChart &model, int valueRows, const QSize &limit)
{
    const QVector<chart::KCTPlotGroup> groups = model.coreChartsModel();
    const chart::KCTMultiLevelCells *categories = groups.isEmpty() ? nullptr : groups.first().getCategoryMSC();
    if (!categories) {
        TextGrid grid;
        for (const QString &label : defaultCategoryLabels(model, valueRows))
            grid.append(QStringList{label});
        return grid;
    }

    const int points = qMin(categories->size(), limit.height());
    int levels = 0;
    for (int point = 0; point < points; ++point)
        levels = qMax(levels, categories->at(point).GetCount());
    levels = qMin(levels, categoryLevelLimit);

    const bool is1904 = model.Is1904DateSystem();
    TextGrid grid = emptyGrid(qMax(points, valueRows), levels);
    for (int point = 0; point < points; ++point) {
        for (int level = 0; level < levels; ++level)
            grid[point][level] = categories->at(point).cellAt(level).GetFormatedQString(is1904);
    }
    return grid;
}

QStringList defaultCategoryLabels(const chart::KCTChart &model, int valueRows)
{
    const chart::KCTSeriesCollection collection = model.seriesCollection();
    const chart::KCTSeries *first = collection.itemAtIndex(0);
    if (!first)
        return {};

    QStringList labels;
    for (int number = 1; number <= valueRows; ++number)
        labels.append(first->categoryContext.isEmpty() ? QString::number(number) : QString());
    return labels;
}

QStringList gridColumn(const TextGrid &grid, int column)
{
    if (column >= columnCount(grid))
        return {};
    QStringList texts;
    for (const QStringList &row : grid)
        texts.append(row.value(column));
    return texts;
}

void fillChartData(const TextGrid &categories, const TextGrid &series, QStringList &categoryTitles,
                   QVariantList &chartData)
{
    for (const QStringList &row : categories)
        categoryTitles.append(row.value(0));
    for (int level = 1; level < columnCount(categories); ++level)
        chartData.append(seriesEntry({}, gridColumn(categories, level)));
    for (int column = 0; column < columnCount(series); ++column) {
        const QStringList texts = gridColumn(series, column);
        chartData.append(seriesEntry(texts.first(), texts.mid(1)));
    }
}
