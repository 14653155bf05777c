#pragma once

#include "standin/charts/chartdata.h"
#include "standin/charts/charttype.h"
#include "standin/charts/look.h"

namespace standin::charts {

/// Normal charts are the suite's own; the other kinds come from the store. A map is a dynamic chart of regions.
enum class Kind { Normal, Dynamic, Web, Map };

/// "chart", "dychart", "webchart" or "map".
QString kindName(Kind kind);
std::optional<Kind> kindFromName(const QString &name);

/// Everything that it takes to draw one chart.
struct Chart
{
    Kind kind = Kind::Normal;
    int type = ClusteredColumn;
    int style = DefaultStyle; ///< 0 once a template has replaced the built-in look.
    QString title;
    ChartData data;
    Look look;
    /// For maps, whose categories name the regions: "china", "province" or "world". Any other lays them out in rows.
    QString region;

    bool operator==(const Chart &) const = default;

    QJsonObject toJson() const;
    /// Needs "type" (a key) and "data"; without "look" the chart wears that of its style.
    static std::optional<Chart> fromJson(const QJsonObject &json);
};

} // namespace standin::charts
