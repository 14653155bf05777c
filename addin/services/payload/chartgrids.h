#pragma once

#include <QSize>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace chart {
class KCTChart;
}

/// Rows of texts, all of one length.
using TextGrid = QVector<QStringList>;

/// How many series (width) and points (height) of a chart go into a payload.
QSize chartDataSizeLimit(const QString &chartType);

/// One column a series: its name, then its values.
TextGrid readSeriesGrid(const chart::KCTChart &model, const QSize &limit);
/// One row a category point, at least valueRows of them, and one column a level.
TextGrid readCategoryGrid(const chart::KCTChart &model, int valueRows, const QSize &limit);
/// The labels of a chart without category cells.
QStringList defaultCategoryLabels(const chart::KCTChart &model, int valueRows);

/// Empty when no row has that column.
QStringList gridColumn(const TextGrid &grid, int column);
/// The first category level gives the titles. The further levels, as nameless series, and the series give the data.
void fillChartData(const TextGrid &categories, const TextGrid &series, QStringList &categoryTitles,
                   QVariantList &chartData);
