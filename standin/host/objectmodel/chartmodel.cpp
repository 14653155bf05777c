/*
 * Reads and edits the chart kept in a Shape through the two calls a subclass supplies, shape() and
 * edit(). Chart reads go through the copy that plainChart() makes, so they see an empty chart once
 * the shape or its chart is gone. Changes are passed to edit() as functions on the Shape, those of
 * the title by way of setTitle().
 */
#include "standin/host/objectmodel/chartmodel.h"

#include "standin/charts/samples.h"
#include "standin/host/document/celldata.h"

namespace chart::transport {

KChartHostDataSourceProvider::KChartHostDataSourceProvider()
    : m_data(std::make_unique<Data>())
{}

KChartHostDataSourceProvider::~KChartHostDataSourceProvider() = default;

void KChartHostDataSourceProvider::loadImitateData(const KCTImitateSeriesCollectionData &data)
{
    m_data->chart = standin::charts::sampleChart(data.chartType);
}

} // namespace chart::transport

namespace standin {

charts::Chart ChartModel::plainChart() const
{
    return shape() ? shape()->chart.value_or(charts::Chart()) : charts::Chart();
}

chart::KCTSeriesCollection ChartModel::seriesCollection() const
{
    const charts::ChartData data = plainChart().data;
    chart::KCTSeriesCollection collection;
    for (const charts::Series &series : data.series) {
        chart::KCTCells values;
        for (double value : series.values)
            values.cells.append({numberText(value)});
        // The last field only marks that there are categories; their labels are given by
        // coreChartsModel().
        collection.series.append({series.name, {values}, data.categories.isEmpty() ? "" : "categories"});
    }
    return collection;
}

QVector<chart::KCTPlotGroup> ChartModel::coreChartsModel() const
{
    const charts::ChartData data = plainChart().data;
    chart::KCTPlotGroup group;
    // Each category becomes one point with a cell per level, so the levels {"2023", "Q1"} give a
    // point of two cells.
    for (const QStringList &levels : data.categories) {
        chart::KCTCells point;
        for (const QString &label : levels)
            point.cells.append({label});
        group.categories.append(point);
    }
    return {group};
}

void ChartModel::ensureChartTitle()
{
    const charts::Chart chart = plainChart();
    // One series named "Sales" gives the title "Sales"; none or several give "Chart Title". An
    // existing title is kept. m_autoTitleDeleted starts out true, so nothing happens until
    // setIsAutoTitleDeleted(false) has been called.
    if (chart.title.isEmpty() && !m_autoTitleDeleted)
        setTitle(chart.data.series.size() == 1 ? chart.data.series.first().name : "Chart Title");
}

bool ChartModel::isChartTitleUseDataSourceText() const
{
    const charts::Chart chart = plainChart();
    return chart.data.series.size() == 1 && chart.title == chart.data.series.first().name;
}

void ChartModel::updateChartTitleText()
{
    // value(0) yields a default Series when the chart has no data, where first() would need one to
    // exist.
    setTitle(plainChart().data.series.value(0).name);
}

chart::KCTEditableText *ChartModel::titleText()
{
    // The model is its own text object. An empty title counts as no title.
    return plainChart().title.isEmpty() ? nullptr : static_cast<chart::KCTEditableText *>(this);
}

void ChartModel::setOnlineStyltPath(const QString &path)
{
    edit([&](Shape &shape) { shape.onlineStylePath = path; });
}

void ChartModel::setIsUseChartThemeOverride(bool override)
{
    edit([&](Shape &shape) { shape.overridesTheme = override; });
}

void ChartModel::setStyleMarker(quint16 marker)
{
    edit([&](Shape &shape) { shape.styleMarker = marker; });
}

QString ChartModel::formulaContext() const
{
    return isChartTitleUseDataSourceText() ? "series name" : "";
}

void ChartModel::updateText()
{
    setTitle(plainChart().title.trimmed());
}

void ChartModel::setTitle(const QString &title)
{
    edit([&](Shape &shape) { shape.chart->title = title; });
}

} // namespace standin
