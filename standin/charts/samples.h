#pragma once

#include "standin/charts/chart.h"

namespace standin::charts {

/// Made-up numbers that suit the type.
ChartData sampleData(int type);
/// Made-up numbers for every tile of a map region.
ChartData sampleMapData(const QString &region);
/// A titled chart of the type on its sample data, in a built-in look.
Chart sampleChart(int type, int style = DefaultStyle);

} // namespace standin::charts
