/*
 * Turns a chart's data, type and look into a QChart. The constructor copies the series, cut to the
 * limits below and padded to one length, dress sets the title and legend, and plot hands over to
 * one function for the type's family. Apart from pies, axes are made before their series, because
 * addSeries attaches to whatever m_baseAxis and m_valueAxis point to at that moment. NaN stands
 * for an empty cell. The growth factor scales what is drawn, while the axes keep the range of the
 * full values.
 */
#include "standin/charts/plotbuilder.h"

#include <QGraphicsLayout>
#include <QtCharts>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace QtCharts;

namespace standin::charts {
namespace {

// More than this cannot be told apart, and would take seconds to lay out.
constexpr int MaxRows = 100;
constexpr int MaxSeries = 16;
// Beyond this the axes' arithmetic overflows.
constexpr double MaxMagnitude = 1e100;

constexpr QChar ZeroWidthSpace(0x200B);

constexpr int TitleSize = 15;
constexpr int TextSize = 11;
constexpr int LabelSize = 10;

double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

double sum(const QList<double> &values)
{
    return std::transform_reduce(values.begin(), values.end(), 0.0, std::plus(), orZero);
}

// Gives an unknown code the clustered column type, which the table must therefore contain.
const ChartType &typeOf(const Chart &chart)
{
    const ChartType *type = findChartType(chart.type);
    return type ? *type : *findChartType(ClusteredColumn);
}

// Replaces each value by its share of the row's magnitudes: 1 and 3 become 25 and 75. The total is
// taken before any value of the row changes. Empty cells stay empty, unless the total is 0, which
// turns the whole row to 0.
void convertToPercent(QList<Series> &all, int rows)
{
    for (int row = 0; row < rows; ++row) {
        double total = 0;
        for (const Series &series : std::as_const(all))
            total += std::abs(orZero(series.values[row]));
        for (Series &series : all)
            series.values[row] = total > 0 ? series.values[row] * 100 / total : 0;
    }
}

/// Makes the axis span the values and zero in about four round steps.
void setRoundRange(QValueAxis *axis, const QList<QList<double>> &extent)
{
    double low = 0;
    double high = 0;
    for (const QList<double> &values : extent) {
        for (const double value : values) {
            low = std::min(low, orZero(value));
            high = std::max(high, orZero(value));
        }
    }
    // All zeros would leave a span of 0, and the logarithm below needs a positive one.
    if (high - low < 1e-9)
        high = low + 1;
    // Values from 0 to 87 give a rough step of 17.4 and a unit of 10, hence a step of 20, a range
    // of 0 to 100 and six ticks. Both ends are whole multiples of the step, so 0 falls on a tick.
    const double rough = (high - low) / 5;
    const double unit = std::pow(10, std::floor(std::log10(rough)));
    const double step = unit * (rough <= unit ? 1 : rough <= 2 * unit ? 2 : rough <= 5 * unit ? 5 : 10);
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    axis->setRange(first * step, last * step);
    axis->setTickCount(int(last - first) + 1);
    axis->setLabelFormat("%g");
}

} // namespace

QFont lookFont(const Look &look, int pixelSize, bool bold)
{
    // The generic name means the same to Qt and to a browser that is given the chart as SVG.
    QFont font(look.font.isEmpty() ? "sans-serif" : look.font);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Hinted advances would not survive scaling.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Share 0 gives the first colour and 1 the second; a quarter of the way from white to black is 191
// in each channel. Alpha is not carried over.
QColor blend(const QColor &from, const QColor &to, double share)
{
    return QColor(int(std::lerp(from.red(), to.red(), share)), int(std::lerp(from.green(), to.green(), share)),
                  int(std::lerp(from.blue(), to.blue(), share)));
}

std::unique_ptr<QChart> PlotBuilder::build(const Chart &chart, double growth)
{
    PlotBuilder builder(chart, growth);
    builder.dress();
    // The plot functions take a first row for granted, so a chart without rows stops at its title
    // and legend.
    if (chart.kind != Kind::Map && builder.m_rows > 0)
        builder.plot();
    return std::move(builder.m_chart);
}

// Keeps references to the chart and its look, so the chart must outlive the builder.
PlotBuilder::PlotBuilder(const Chart &chart, double growth)
    : m_source(chart)
    , m_look(chart.look)
    , m_type(typeOf(chart))
    , m_growth(growth)
    , m_rows(std::min(chart.data.rowCount(), MaxRows))
{
    for (const Series &series : chart.data.series.mid(0, MaxSeries)) {
        Values values;
        // Short series are padded with NaN, so that later code can index each of the m_rows rows.
        for (int row = 0; row < m_rows; ++row)
            values.append(std::clamp(series.values.value(row, NAN), -MaxMagnitude, MaxMagnitude));
        // Qt Charts reads every text as markup.
        m_series.append({series.name.toHtmlEscaped(), values});
    }
    // Has to follow the loop, as a share depends on all kept series of its row. Series beyond
    // MaxSeries do not count.
    if (m_type.has(Percent))
        convertToPercent(m_series, m_rows);

    if (m_type.family() == Family::Radar && chart.kind != Kind::Map)
        m_chart = std::make_unique<QPolarChart>();
    else
        m_chart = std::make_unique<QChart>();
}

void PlotBuilder::dress()
{
    m_chart->setBackgroundVisible(false);
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setMargins({10, 8, 14, 4});
    m_chart->setTitle(m_source.title.toHtmlEscaped());
    m_chart->setTitleFont(lookFont(m_look, TitleSize, true));
    m_chart->setTitleBrush(m_look.text);

    QLegend *legend = m_chart->legend();
    legend->setVisible(m_look.legend != Legend::None);
    legend->setAlignment(m_look.legend == Legend::Top     ? Qt::AlignTop
                         : m_look.legend == Legend::Right ? Qt::AlignRight
                                                          : Qt::AlignBottom);
    legend->layout()->setContentsMargins(0, 0, 0, 0);
    legend->setFont(lookFont(m_look, TextSize));
    legend->setLabelColor(m_look.text);
    legend->setMarkerShape(QLegend::MarkerShapeCircle);
}

void PlotBuilder::plot()
{
    switch (m_type.family()) {
    case Family::Column:
    case Family::Bar:
    case Family::Online:
        return plotBars();
    case Family::Line:
    case Family::Area:
        return plotLines();
    case Family::Pie:
    case Family::Doughnut:
    case Family::Sunburst:
        return plotPie();
    case Family::Scatter:
        return plotScatter();
    case Family::Bubble:
        return plotBubbles();
    case Family::Stock:
        return plotStock();
    case Family::Radar:
        return plotRadar();
    case Family::Combo:
        return plotCombination();
    case Family::Histogram:
        return plotHistogram();
    case Family::BoxWhisker:
        return plotBoxes();
    case Family::Waterfall:
        return plotWaterfall();
    case Family::Funnel:
        return plotFunnel();
    case Family::Treemap:
        return;
    }
}

void PlotBuilder::plotBars()
{
    const bool lying = m_type.family() == Family::Bar;
    const bool stacked = m_type.has(Stacked);
    addCategoryAxis(lying ? Qt::AlignLeft : Qt::AlignBottom);
    addValueAxis(tops(stacked), lying ? Qt::AlignBottom : Qt::AlignLeft);
    if (lying && stacked)
        addBars(new QHorizontalStackedBarSeries, m_series);
    else if (lying)
        addBars(new QHorizontalBarSeries, m_series);
    else if (stacked)
        addBars(new QStackedBarSeries, m_series);
    else
        addBars(new QBarSeries, m_series);
}

// Stacks by adding up the heights itself: with 2 and 3 in a row, tops gives 2 and 5, and the
// second area fills the band from 2 to 5.
void PlotBuilder::plotLines()
{
    const bool stacked = m_type.has(Stacked);
    const QList<Values> levels = tops(stacked);
    addCategoryAxis(Qt::AlignBottom);
    addValueAxis(levels);
    for (int i = 0; i < m_series.size(); ++i) {
        if (m_type.family() == Family::Line)
            addLine(i, points(levels[i]));
        else
            addArea(i, points(levels[i]), stacked && i > 0 ? points(levels[i - 1]) : QList<QPointF>());
    }
}

// Draws the first series only, one slice a row. Growth opens the angle and leaves the values
// alone, since slices share the circle by proportion and scaling them all would change nothing.
void PlotBuilder::plotPie()
{
    auto *pie = new QPieSeries;
    m_chart->addSeries(pie);
    pie->setPieSize(0.94);
    pie->setHoleSize(m_type.family() == Family::Pie ? 0 : m_type.family() == Family::Doughnut ? 0.48 : 0.26);
    pie->setPieEndAngle(360 * m_growth);
    for (int row = 0; row < m_rows; ++row) {
        // A slice cannot be negative, so -20 takes as much room as 20.
        QPieSlice *slice = pie->append({}, std::abs(orZero(m_series[0].values[row])));
        slice->setBrush(m_look.color(row));
        slice->setPen(QPen(m_look.background, m_look.lineWidth * 0.75));
    }

    const QList<QLegendMarker *> markers = m_chart->legend()->markers(pie);
    for (int row = 0; row < m_rows; ++row) {
        QPieSlice *slice = pie->slices().at(row);
        slice->setLabel(QString::number(qRound(slice->percentage() * 100)) + '%');
        slice->setLabelFont(lookFont(m_look, LabelSize, true));
        slice->setLabelColor(qGray(slice->color().rgb()) > 170 ? QColor(0x22262e) : Qt::white);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        // Slices of 18 degrees or less, a twentieth of the full circle, get no text.
        slice->setLabelVisible(m_look.labels && slice->angleSpan() > 18);
        markers[row]->setPen(QPen(Qt::transparent, 0));
        // The marker would otherwise repeat the slice's label, which is the percentage.
        markers[row]->setLabel(m_source.data.label(row).toHtmlEscaped());
    }
}

void PlotBuilder::plotScatter()
{
    const Values xs = positions();
    addNumberAxis(xs);
    addValueAxis(tops(false));
    for (int i = 0; i < m_series.size(); ++i) {
        // The x from points is the row, which serves here as the index into the positions.
        QList<QPointF> dots = points(m_series[i].values);
        for (QPointF &dot : dots)
            dot.setX(xs[int(dot.x())]);
        addLine(i, dots);
    }
}

void PlotBuilder::plotBubbles()
{
    const Values xs = positions();
    // The second series gives the sizes; a lone series gives both heights and sizes.
    const Values &sizes = m_series[std::min(1, m_series.size() - 1)].values;
    double largest = 0;
    for (const double size : sizes)
        largest = std::max(largest, orZero(size));

    // The margin keeps the highest bubble inside the plot.
    const Values &heights = m_series[0].values;
    addNumberAxis(xs);
    addValueAxis({heights, {orZero(*std::ranges::max_element(heights)) * 1.2}});
    // Each bubble is a series of its own, because size and brush belong to a whole scatter series.
    // Rows with an empty height are missing here, so the row is read from x and not counted.
    for (const QPointF &center : points(heights)) {
        const int row = int(center.x());
        auto *bubble = new QScatterSeries;
        // The root makes the area rather than the width follow the value, apart from the fixed 8
        // pixels: the largest bubble gets 44, one of a quarter of its value 8 + 18 = 26. An empty
        // size becomes 0, because std::max returns its first argument when the second is NaN; the
        // order of the arguments matters.
        bubble->setMarkerSize(8 + (largest > 0 ? 36 * std::sqrt(std::max(0.0, sizes[row]) / largest) : 0));
        bubble->setBrush(fill(row));
        bubble->setPen(QPen(m_look.background, 1));
        bubble->append(xs[row], center.y());
        addSeries(bubble, false);
    }
}

// Expects the series in the order volume, open, high, low, close, where the first two are there
// only with their traits. With too few series it falls back to bars.
void PlotBuilder::plotStock()
{
    const int firstPrice = m_type.has(Volume) ? 1 : 0;
    const int priceCount = m_type.has(Opening) ? 4 : 3;
    if (m_series.size() < firstPrice + priceCount)
        return plotBars();

    addCategoryAxis(Qt::AlignBottom);
    // The axis reaches to about three times the largest volume, which keeps these bars in the
    // lowest third. They must be added before the price axis is made, since that replaces
    // m_valueAxis and the candles attach to it.
    if (m_type.has(Volume)) {
        addValueAxis({{orZero(*std::ranges::max_element(m_series[0].values)) * 3}}, Qt::AlignRight);
        addBars(new QBarSeries, {m_series[0]}, {blend(m_look.background, m_look.color(2), 0.45)});
    }
    const QList<Values> prices = tops(false).mid(firstPrice, priceCount);
    addValueAxis(prices);

    auto *candles = new QCandlestickSeries;
    for (int row = 0; row < m_rows; ++row) {
        // Counting from the end gives 1 for close, 2 for low, 3 for high and 4 for open, with or
        // without an opening price.
        const auto price = [&](int fromEnd) { return orZero(prices[priceCount - fromEnd][row]) * m_growth; };
        // Without an opening price the body is a mere tick, but SVG leaves out one that has no height at all.
        const double open = m_type.has(Opening) ? price(4) : price(1) * 0.999;
        candles->append(new QCandlestickSet(open, price(3), price(2), price(1), row));
    }
    addSeries(candles, false);
    candles->setBodyWidth(m_look.barWidth / 150.0);
    candles->setBrush(m_look.color(0));
    candles->setIncreasingColor(m_look.color(0));
    candles->setDecreasingColor(m_look.color(1));
    candles->setPen(m_type.has(Opening) ? QPen(m_look.text, 1) : QPen(m_look.color(0), m_look.lineWidth + 1));
}

void PlotBuilder::plotRadar()
{
    // The web needs all the height it can get.
    m_chart->legend()->setAlignment(Qt::AlignRight);
    auto *spokes = new QCategoryAxis;
    spokes->setRange(0, m_rows);
    spokes->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Each category ends at its row, so the first needs a start below 0 to have any width.
    spokes->setStartValue(-1);
    for (int row = 0; row < m_rows; ++row)
        spokes->append(m_source.data.label(row).toHtmlEscaped(), row);
    // A polar chart takes the horizontal axis as its angle, and the vertical one as its radius.
    addAxis(spokes, Qt::AlignBottom, true);
    m_baseAxis = spokes;
    addValueAxis(tops(false));
    // Takes back the room for labels and the fixed percent range that addValueAxis may have set,
    // as no values are written at the points here.
    setRoundRange(m_valueAxis, tops(false));
    m_valueAxis->setLabelsVisible(false);

    for (int i = 0; i < m_series.size(); ++i) {
        QList<QPointF> ring;
        // Runs one past the last row to close the ring: with 5 rows the points go from 0 to 5, and
        // the last repeats row 0. Negative and empty values are drawn at 0.
        for (int row = 0; row <= m_rows; ++row)
            ring.append({double(row), std::max(0.0, m_series[i].values[row % m_rows]) * m_growth});
        if (m_type.has(Filled))
            addArea(i, ring, {});
        else
            addLine(i, ring);
    }
}

// The last series becomes a line or an area and the others bars; a lone series is drawn as bars
// only.
void PlotBuilder::plotCombination()
{
    const int last = m_series.size() - 1;
    addCategoryAxis(Qt::AlignBottom);
    addValueAxis(tops(false));
    // Added first so that it lies behind the bars.
    if (m_type.has(Filled) && last > 0)
        addArea(last, points(m_series[last].values), {});
    addBars(new QBarSeries, m_series.mid(0, std::max(1, last)));
    if (m_type.has(Filled) || last == 0)
        return;
    // Gives the line a scale of its own; the bars are already attached to the left one.
    if (m_type.has(Markers))
        addValueAxis({m_series[last].values}, Qt::AlignRight);
    addLine(last, points(m_series[last].values));
}

void PlotBuilder::plotHistogram()
{
    const Series counts = m_series[0];
    addCategoryAxis(Qt::AlignBottom);
    addValueAxis({counts.values});
    auto *bars = new QBarSeries;
    addBars(bars, {counts});
    // Must follow addBars, which sets the width from the look.
    bars->setBarWidth(0.97);

    const double total = sum(counts.values);
    if (!m_type.has(Cumulative) || total <= 0)
        return;
    // Counts of 2, 5 and 3 give shares of 20, 70 and 100.
    Values shares;
    for (int row = 0; row < m_rows; ++row)
        shares.append(std::round(sum(counts.values.mid(0, row + 1)) * 100 / total));
    // The shares have to stand in m_series as number 1, because addLine looks up its name there by
    // index.
    m_series = {counts, {"Cumulative %", shares}};
    addValueAxis({shares}, Qt::AlignRight);
    addLine(1, points(shares));
}

// Draws one box a series, so the categories are the series' names and not the rows that
// addCategoryAxis would label.
void PlotBuilder::plotBoxes()
{
    auto *names = new QBarCategoryAxis;
    auto *boxes = new QBoxPlotSeries;
    for (int i = 0; i < m_series.size(); ++i) {
        Values sorted;
        for (const QPointF &point : points(m_series[i].values))
            sorted.append(point.y());
        std::sort(sorted.begin(), sorted.end());
        // Picks existing values without interpolating: eight sorted ones give the places 0, 1, 3,
        // 5 and 7. A series with no filled cell gives five zeros, because value answers 0 outside
        // the list.
        const auto quartile = [&](int n) { return sorted.value((sorted.size() - 1) * n / 4); };
        auto *box = new QBoxSet(quartile(0), quartile(1), quartile(2), quartile(3), quartile(4));
        box->setBrush(m_look.color(i));
        boxes->append(box);
        // Series i gets i invisible characters, which keeps equal names apart on the axis.
        names->append(m_series[i].name + QString(i, ZeroWidthSpace));
    }
    addAxis(names, Qt::AlignBottom, false);
    m_baseAxis = names;
    addValueAxis(tops(false));
    addSeries(boxes, false);
    boxes->setBoxWidth(m_look.barWidth / 130.0);
    boxes->setPen(QPen(m_look.text, 1));
}

// Floats the bars on a transparent set that reaches to the lower of the totals before and after a
// change. Changes of 5 and -2 give bases of 0 and 3, and totals of 5 and 3. The base has no name,
// which makes addSeries hide its legend entry.
void PlotBuilder::plotWaterfall()
{
    QList<Series> sets = {{}, {"Increase", {}}, {"Decrease", {}}};
    Values totals;
    double total = 0;
    for (const double value : std::as_const(m_series[0].values)) {
        const double change = orZero(value);
        sets[0].values.append(std::min(total, total + change));
        sets[1].values.append(std::max(change, 0.0));
        sets[2].values.append(std::max(-change, 0.0));
        totals.append(total += change);
    }
    addCategoryAxis(Qt::AlignBottom);
    addValueAxis({totals});
    addBars(new QStackedBarSeries, sets, {Qt::transparent, fill(0), fill(1)});
}

void PlotBuilder::plotFunnel()
{
    Series stages = m_series[0];
    // The vertical axis counts upwards, so the first stage has to come last; addCategoryAxis turns
    // the labels round to match.
    std::reverse(stages.values.begin(), stages.values.end());
    addCategoryAxis(Qt::AlignLeft);
    addValueAxis({stages.values}, Qt::AlignBottom);
    m_valueAxis->setVisible(false);
    Series margins;
    // Half of what a bar leaves free goes before it: on an axis to 100, a value of 60 gets a
    // margin of 20. addBars multiplies by growth, so the margin is divided by it first: at 0.5 the
    // bar is 30 and the margin 35, stored as 70. The floor of 0.01 avoids a division by 0.
    for (const double value : std::as_const(stages.values))
        margins.values.append((m_valueAxis->max() - orZero(value) * m_growth) / 2 / std::max(m_growth, 0.01));
    auto *bars = new QHorizontalStackedBarSeries;
    addBars(bars, {margins, stages}, {Qt::transparent, fill(0)});
    bars->setBarWidth(0.88);
}

void PlotBuilder::addAxis(QAbstractAxis *axis, Qt::Alignment side, bool grid)
{
    m_chart->addAxis(axis, side);
    axis->setLabelsFont(lookFont(m_look, TextSize));
    axis->setLabelsColor(blend(m_look.background, m_look.text, 0.8));
    axis->setLineVisible(false);
    axis->setGridLinePen(QPen(blend(m_look.background, m_look.text, 0.14), 1));
    axis->setGridLineVisible(grid);
}

void PlotBuilder::addCategoryAxis(Qt::Alignment side)
{
    QStringList labels;
    for (int row = 0; row < m_rows; ++row) {
        // The axis drops a label that it already has.
        QString label = m_source.data.label(row).toHtmlEscaped();
        while (labels.contains(label))
            label += ZeroWidthSpace;
        // A funnel reads from the top, where the axis ends.
        labels.insert(m_type.family() == Family::Funnel ? 0 : row, label);
    }
    auto *axis = new QBarCategoryAxis;
    axis->append(labels);
    addAxis(axis, side, false);
    m_baseAxis = axis;
}

void PlotBuilder::addNumberAxis(const Values &positions)
{
    auto *axis = new QValueAxis;
    // The margin keeps the last marker inside the plot.
    setRoundRange(axis, {positions, {*std::ranges::max_element(positions) * 1.05}});
    addAxis(axis, Qt::AlignBottom, m_look.grid);
    m_baseAxis = axis;
}

void PlotBuilder::addValueAxis(const QList<Values> &extent, Qt::Alignment side)
{
    // Labels are written above the points, and need room there.
    QList<Values> padded = extent;
    if (m_look.labels && !m_type.has(Percent)) {
        for (Values &values : padded)
            std::ranges::for_each(values, [](double &value) { value *= 1.12; });
    }
    // Series added earlier keep the axis they were attached to; later ones use this.
    m_valueAxis = new QValueAxis;
    setRoundRange(m_valueAxis, padded);
    if (m_type.has(Percent)) {
        // With a minimum of 0, the five ticks fall on 0, 25, 50, 75 and 100.
        m_valueAxis->setMax(100);
        m_valueAxis->setTickCount(5);
        m_valueAxis->setLabelFormat("%.0f%%");
    }
    addAxis(m_valueAxis, side, m_look.grid && side != Qt::AlignRight);
    m_valueAxis->setLabelsVisible(m_look.valueAxis);
    // Hiding the axis would take its grid lines along, so it stays visible when just the labels
    // are off.
    m_valueAxis->setVisible(m_look.valueAxis || m_look.grid);
}

void PlotBuilder::addSeries(QAbstractSeries *series, bool inLegend)
{
    // The order matters to Qt Charts: a series must be in the chart before it can be attached to
    // an axis or has legend markers.
    m_chart->addSeries(series);
    series->attachAxis(m_baseAxis);
    series->attachAxis(m_valueAxis);
    for (QLegendMarker *marker : m_chart->legend()->markers(series)) {
        marker->setVisible(inLegend && !marker->label().isEmpty());
        marker->setPen(QPen(Qt::transparent, 0));
    }
}

void PlotBuilder::addBars(QAbstractBarSeries *bars, const QList<Series> &sets, const QList<QBrush> &fills)
{
    const bool stacked =
        bars->type() != QAbstractSeries::SeriesTypeBar && bars->type() != QAbstractSeries::SeriesTypeHorizontalBar;
    for (int i = 0; i < sets.size(); ++i) {
        auto *set = new QBarSet(sets[i].name);
        // An empty cell becomes a bar of height 0, so that the values after it keep their
        // categories.
        for (const double value : sets[i].values)
            set->append(orZero(value) * m_growth);
        const QBrush brush = fills.value(i, fill(i));
        set->setBrush(brush);
        set->setPen(QPen(Qt::transparent, 0));
        set->setLabelFont(lookFont(m_look, LabelSize));
        const QColor inside = qGray(m_look.color(i).rgb()) > 170 ? QColor(0x22262e) : Qt::white;
        // The numbers of a transparent set are mere offsets and stay hidden. Stacked labels lie on
        // the bars and contrast with the palette colour; the others stand outside and take the
        // text colour.
        set->setLabelColor(brush == Qt::transparent ? Qt::transparent : stacked ? inside : m_look.text);
        bars->append(set);
    }
    bars->setBarWidth(m_look.barWidth / 100.0);
    // Before full growth the labels would show scaled-down values.
    bars->setLabelsVisible(m_look.labels && m_growth >= 1);
    bars->setLabelsPrecision(m_type.has(Percent) ? 2 : 6);
    bars->setLabelsPosition(stacked ? QAbstractBarSeries::LabelsCenter : QAbstractBarSeries::LabelsOutsideEnd);
    addSeries(bars);
}

void PlotBuilder::addLine(int index, const QList<QPointF> &points)
{
    // Scatter types without Lines get no line; they must have Markers, since labelPoints needs a
    // series.
    const bool connected = m_type.family() != Family::Scatter || m_type.has(Lines);
    QXYSeries *series = nullptr;
    if (connected) {
        series = m_type.has(Smooth) ? new QSplineSeries : new QLineSeries;
        series->setName(m_series[index].name);
        series->setPen(QPen(m_look.color(index), m_look.lineWidth + 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        series->append(points);
        addSeries(series);
    }
    if (m_type.has(Markers)) {
        auto *markers = new QScatterSeries;
        markers->setName(m_series[index].name);
        markers->setMarkerSize(m_look.lineWidth + (connected ? 7 : 9));
        markers->setBrush(m_look.color(index));
        markers->setPen(QPen(m_look.background, 1.5));
        markers->append(points);
        addSeries(markers, !connected);
        // Only one of the two carries the labels, or they would be written twice.
        series = markers;
    }
    labelPoints(series);
}

void PlotBuilder::addArea(int index, const QList<QPointF> &upper, const QList<QPointF> &lower)
{
    auto *area = new QAreaSeries;
    const auto edge = [area](const QList<QPointF> &points) {
        // With the area as its parent, the line is deleted along with it.
        auto *line = new QLineSeries(area);
        line->append(points);
        return line;
    };
    area->setUpperSeries(edge(upper));
    if (!lower.isEmpty())
        area->setLowerSeries(edge(lower));
    area->setName(m_series[index].name);
    QColor color = m_look.color(index);
    // Filled areas are more translucent, so that what lies behind shows through. They also skip
    // the gradient, whose colours are opaque.
    color.setAlphaF(m_type.has(Filled) ? 0.45 : 0.88);
    area->setBrush(m_look.gradient && !m_type.has(Filled) ? fill(index) : color);
    area->setPen(QPen(Qt::transparent, 0));
    addSeries(area);
}

void PlotBuilder::labelPoints(QXYSeries *series) const
{
    // The library can only write a point's height, which in a stack is not its value.
    series->setPointLabelsVisible(m_look.labels && m_growth >= 1 && !m_type.has(Stacked)
                                  && m_type.family() != Family::Radar);
    series->setPointLabelsFormat("@yPoint");
    series->setPointLabelsFont(lookFont(m_look, LabelSize));
    series->setPointLabelsColor(m_look.text);
    // Labels of the outermost points may reach past the plot area and would be cut off there.
    series->setPointLabelsClipping(false);
}

/// How high each series reaches.
QList<PlotBuilder::Values> PlotBuilder::tops(bool stacked) const
{
    QList<Values> result;
    for (const Series &series : m_series) {
        Values values = series.values;
        // Adds each series to the sum below it: 2, -1 and 3 in a row reach 2, 1 and 4. Empty cells
        // count as 0 here, but stay empty when not stacked.
        for (int row = 0; stacked && row < m_rows; ++row)
            values[row] = orZero(values[row]) + (result.isEmpty() ? 0 : result.last()[row]);
        result.append(values);
    }
    return result;
}

/// The categories as numbers, or the rows' own numbers when any of them is none.
PlotBuilder::Values PlotBuilder::positions() const
{
    Values numbers;
    Values counted;
    for (int row = 0; row < m_rows; ++row) {
        bool isNumber = false;
        const double number = m_source.data.label(row).toDouble(&isNumber);
        // A single category that is not a finite number below the limit, such as "North" among
        // years, makes the list too short, and all rows are then numbered 1, 2, 3 and so on.
        if (isNumber && std::abs(number) < MaxMagnitude)
            numbers.append(number);
        counted.append(row + 1);
    }
    return numbers.size() == m_rows ? numbers : counted;
}

/// The filled cells, with their row as x.
QList<QPointF> PlotBuilder::points(const Values &values) const
{
    QList<QPointF> result;
    for (int row = 0; row < values.size(); ++row) {
        // The other points keep their row as x, so a line joins the cells on either side of a gap.
        if (!std::isnan(values[row]))
            result.append({double(row), values[row] * m_growth});
    }
    return result;
}

QBrush PlotBuilder::fill(int index) const
{
    const QColor color = m_look.color(index);
    if (!m_look.gradient)
        return color;
    const bool lying = m_type.family() == Family::Bar;
    // The coordinates run from 0 to 1 across each shape. Full colour starts at the right end of a
    // lying bar and at the top of anything else, and fades towards the base.
    QLinearGradient gradient(lying ? 1 : 0, 0, 0, lying ? 0 : 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops({{0, color}, {1, blend(color, m_look.background, 0.55)}});
    return gradient;
}

} // namespace standin::charts
