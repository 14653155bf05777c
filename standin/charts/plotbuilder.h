#pragma once

#include "standin/charts/chart.h"

#include <QBrush>
#include <QChart>
#include <QFont>

#include <memory>

namespace QtCharts {
class QAbstractBarSeries;
class QLineSeries;
class QValueAxis;
class QXYSeries;
} // namespace QtCharts

namespace standin::charts {

/// The look's font at a size in pixels.
QFont lookFont(const Look &look, int pixelSize, bool bold = false);
/// The colour that lies a share of the way between two others.
QColor blend(const QColor &from, const QColor &to, double share);

/// Turns one chart into Qt Charts' series and axes. Maps and treemaps get a title above an empty plot area.
class PlotBuilder
{
public:
    static std::unique_ptr<QtCharts::QChart> build(const Chart &chart, double growth);

private:
    using Values = QList<double>;

    PlotBuilder(const Chart &chart, double growth);

    void dress();
    void plot();

    void plotBars();
    void plotLines();
    void plotPie();
    void plotScatter();
    void plotBubbles();
    void plotStock();
    void plotRadar();
    void plotCombination();
    void plotHistogram();
    void plotBoxes();
    void plotWaterfall();
    void plotFunnel();

    void addAxis(QtCharts::QAbstractAxis *axis, Qt::Alignment side, bool grid);
    void addCategoryAxis(Qt::Alignment side);
    void addNumberAxis(const Values &positions);
    void addValueAxis(const QList<Values> &extent, Qt::Alignment side = Qt::AlignLeft);
    void addSeries(QtCharts::QAbstractSeries *series, bool inLegend = true);
    void addBars(QtCharts::QAbstractBarSeries *bars, const QList<Series> &sets, const QList<QBrush> &fills = {});
    void addLine(int index, const QList<QPointF> &points);
    void addArea(int index, const QList<QPointF> &upper, const QList<QPointF> &lower);
    void labelPoints(QtCharts::QXYSeries *series) const;

    QList<Values> tops(bool stacked) const;
    Values positions() const;
    QList<QPointF> points(const Values &values) const;
    QBrush fill(int index) const;

    const Chart &m_source;
    const Look &m_look;
    const ChartType &m_type;
    const double m_growth;
    const int m_rows;
    QList<Series> m_series; ///< All m_rows long, and in percent where the type says so.
    std::unique_ptr<QtCharts::QChart> m_chart;
    QtCharts::QAbstractAxis *m_baseAxis = nullptr;
    QtCharts::QValueAxis *m_valueAxis = nullptr; ///< The latest one, which new series attach to.
};

} // namespace standin::charts
