#pragma once

#include <QVariantMap>

#include <array>

/// A failure to be recorded by the monitoring companion.
struct KSreMonitorRecord
{
    QString kind;
    QString source;
    QString message;
    QVariantMap extra;
    QString traceId;
    QString detail;
    std::array<qint32, 4> codes{0, 4, 3, 0};
};

using SreMonitorPostFunction = void (*)(const KSreMonitorRecord *record);
