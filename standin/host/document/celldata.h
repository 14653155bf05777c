#pragma once

#include "standin/host/document/content.h"

namespace standin {

/// The range itself or, for a single cell, the block of filled cells that it lies in.
QRect dataRange(const Page &sheet, const QRect &range);
bool isEmptyRange(const Page &sheet, const QRect &range);

/// Reads a range as one series a column. Leading columns of text are the category levels, the outermost first, and a
/// first row of text names the series. Nothing when there are no numbers.
std::optional<charts::ChartData> chartDataFromCells(const Page &sheet, const QRect &range);
/// The data as a block with a heading row and one column of categories.
Cells cellsFromChartData(const charts::ChartData &data);

/// The text of a chart's value; empty for a gap.
QString numberText(double value);

} // namespace standin
