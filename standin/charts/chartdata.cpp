/*
 * Compares chart data, converts it to and from JSON, and tests its size against a template's rule.
 * Empty cells are NaN in memory and null in JSON, and both directions of the conversion keep to
 * that.
 */
#include "standin/charts/chartdata.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace standin::charts {

bool Series::operator==(const Series &other) const
{
    // NaN differs from itself under ==, so without this two equal series with an empty cell would
    // compare as different.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return name == other.name
           && std::equal(values.begin(), values.end(), other.values.begin(), other.values.end(), same);
}

int ChartData::rowCount() const
{
    int count = 0;
    for (const Series &one : series)
        count = std::max(count, one.values.size());
    return count;
}

QString ChartData::label(int row) const
{
    // value() returns an empty default for a missing row or level, so row 2 without a label
    // becomes "3".
    const QString text = categories.value(row).value(0);
    return text.isEmpty() ? QString::number(row + 1) : text;
}

QJsonObject ChartData::toJson() const
{
    QJsonArray categoryArray;
    for (const QStringList &levels : categories)
        categoryArray.append(QJsonArray::fromStringList(levels));
    QJsonArray seriesArray;
    for (const Series &one : series) {
        QJsonArray values;
        // JSON has no NaN or infinity. An infinite value is therefore written as null too, and
        // comes back as an empty cell.
        for (const double value : one.values)
            values.append(std::isfinite(value) ? QJsonValue(value) : QJsonValue());
        seriesArray.append(QJsonObject{{"name", one.name}, {"values", values}});
    }
    return {{"categories", categoryArray}, {"series", seriesArray}};
}

std::optional<ChartData> ChartData::fromJson(const QJsonObject &json)
{
    if (!json["series"].isArray())
        return std::nullopt;

    ChartData data;
    // A plain "Q1" turns into a list of one level, the same as ["Q1"].
    for (const QJsonValue category : json["categories"].toArray())
        data.categories.append(category.toVariant().toStringList());
    for (const QJsonValue entry : json["series"].toArray()) {
        if (!entry["values"].isArray())
            return std::nullopt;
        Series series{entry["name"].toString(), {}};
        for (const QJsonValue value : entry["values"].toArray()) {
            // One text or other stray value rejects all the data, rather than passing as an empty
            // cell.
            if (!value.isDouble() && !value.isNull())
                return std::nullopt;
            series.values.append(value.toDouble(NAN));
        }
        data.series.append(series);
    }
    return data;
}

bool matchesDataRule(const QString &rule, int seriesCount, int rowCount)
{
    // Nine digits at most keep the bound within an int.
    static const QRegularExpression pattern(R"(^\s*(series|rows)\s*(>=|<=|=)\s*(\d{1,9})\s*$)");
    const QStringList conditions = rule.split(';', Qt::SkipEmptyParts);
    return std::all_of(conditions.begin(), conditions.end(), [&](const QString &condition) {
        const QRegularExpressionMatch match = pattern.match(condition);
        if (!match.hasMatch())
            return false;
        const int actual = match.captured(1) == "series" ? seriesCount : rowCount;
        const int bound = match.captured(3).toInt();
        // Equality satisfies all three operators. Otherwise the operator must point the right way:
        // for "series>=2" and 3 series, 3 > 2 selects ">=", which matches, while "=" fails.
        return actual == bound || match.captured(2) == (actual > bound ? ">=" : "<=");
    });
}

} // namespace standin::charts
