#pragma once

#include <QString>

/// The words shown for a chart type key such as "clustered-column". An unknown key comes back as it is.
QString chartTypeDisplayName(const QString &key);

/// The words shown for a main category key such as "column". An unknown key comes back as it is, or empty on request.
QString chartCategoryDisplayName(const QString &key, bool emptyWhenAbsent);
