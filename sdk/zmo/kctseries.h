#pragma once

#include <QString>
#include <QVector>

namespace chart {

/// One value or label of a chart. A default one is empty.
struct KCTCell
{
    QString text;

    QString ConvertToString() const { return text; }
    /// The text as the chart shows it. Dates are written out already, so their system makes no difference.
    QString GetFormatedQString([[maybe_unused]] bool is1904DateSystem) const { return text; }
};

struct KCTCells
{
    QVector<KCTCell> cells;

    int GetCount() const { return cells.size(); }
    /// An empty cell outside the range.
    KCTCell cellAt(int index) const { return cells.value(index); }
};

/// One entry a category point, holding its label on each level.
using KCTMultiLevelCells = QVector<KCTCells>;

struct KCTSeries
{
    enum DataType { Values = 0 };

    QString name;
    QVector<KCTCells> data;
    /// Where the categories come from; empty when they are merely numbered.
    QString categoryContext;

    KCTCells dataByType(DataType type) const { return data.value(type); }
};

struct KCTSeriesCollection
{
    QVector<KCTSeries> series;

    int count() const { return series.size(); }
    /// Null outside the range.
    const KCTSeries *itemAtIndex(int index) const { return index >= 0 && index < count() ? &series[index] : nullptr; }
};

/// Series that share their axes.
struct KCTPlotGroup
{
    KCTMultiLevelCells categories;

    /// Null when the group has no category cells.
    const KCTMultiLevelCells *getCategoryMSC() const { return categories.isEmpty() ? nullptr : &categories; }
};

} // namespace chart
