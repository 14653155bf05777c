/*
 * Converts a chart and its kind to and from JSON. Reading checks the parts separately and gives a
 * chart once kind, type, data and look are all valid.
 */
#include "standin/charts/chart.h"

namespace standin::charts {

// Indexed by the value of Kind, so the order must follow the enum: Kind::Map is 3 and finds "map".
static constexpr const char *KindNames[] = {"chart", "dychart", "webchart", "map"};

QString kindName(Kind kind)
{
    return KindNames[int(kind)];
}

std::optional<Kind> kindFromName(const QString &name)
{
    for (int i = 0; i < int(std::size(KindNames)); ++i) {
        if (name == KindNames[i])
            return Kind(i);
    }
    return std::nullopt;
}

QJsonObject Chart::toJson() const
{
    QJsonObject json{{"kind", kindName(kind)}, {"type", chartTypeKey(type)}, {"style", style},
                     {"title", title},         {"data", data.toJson()},      {"look", look.toJson()}};
    if (!region.isEmpty())
        json["region"] = region;
    return json;
}

std::optional<Chart> Chart::fromJson(const QJsonObject &json)
{
    // A missing kind means a normal chart, but an unknown name rejects the whole chart.
    const auto kind = kindFromName(json["kind"].toString(kindName(Kind::Normal)));
    const ChartType *type = findChartType(json["type"].toString());
    const int style = json["style"].toInt(DefaultStyle);
    const auto data = ChartData::fromJson(json["data"].toObject());
    // The preset stands in for an absent look, not for a damaged one, which fails below.
    const auto look = json.contains("look") ? Look::fromJson(json["look"].toObject()) : presetLook(style);
    if (!kind || !type || !data || !look)
        return std::nullopt;
    return Chart{*kind, type->code, style, json["title"].toString(), *data, *look, json["region"].toString()};
}

} // namespace standin::charts
