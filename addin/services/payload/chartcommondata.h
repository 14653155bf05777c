#pragma once

#include <QVariantMap>

/// A chart as the template service reads it: type, title, and the first few categories and series, all as text.
using KxChartCommonData = QVariantMap;

/// Describes the current chart, else the selected cells, else sample data, as a chart of the type.
/// The document is left as it is.
KxChartCommonData buildChartCommonData(const QString &chartType);

bool isChartDataEmpty(const KxChartCommonData &data);
/// Whether some series has more or fewer values than there are categories.
bool isChartDataInconsistent(const KxChartCommonData &data);
