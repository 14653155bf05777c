#pragma once

#include <QString>

/// What telemetry is told of one batch beautification.
struct KChartEnumReportInfo
{
    QString trackId;
    QString chartType;
    QString resourceId;
    QString firstEntry;
    QString secondEntry;
    QString entryId;
    bool all = false; ///< The batch covers every chart of the type.
    qint64 chartNumber = 0;
    qint64 successCount = 0; ///< Charts restyled so far.
};
