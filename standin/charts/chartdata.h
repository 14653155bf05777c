#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

namespace standin::charts {

/// A named row of numbers. NaN is an empty cell, and equals another.
struct Series
{
    QString name;
    QList<double> values;

    bool operator==(const Series &other) const;
};

/// The numbers behind a chart. Series may differ in length, and categories may be missing.
struct ChartData
{
    /// One entry a point, holding its label on each level; the first level is the one next to the axis.
    QList<QStringList> categories;
    QList<Series> series;

    bool operator==(const ChartData &) const = default;

    /// The length of the longest series.
    int rowCount() const;
    /// The first-level label of a point, or its number when it has none.
    QString label(int row) const;

    /// {"categories": [["Q1"], ...], "series": [{"name", "values"}]}; an empty cell is null.
    QJsonObject toJson() const;
    /// Also takes a plain text for a category of one level.
    static std::optional<ChartData> fromJson(const QJsonObject &json);
};

/// Whether the data meets a rule such as "series>=2;rows>=3": conditions on "series" and "rows" with >=, <= or =.
/// An empty rule is always met, a malformed one never.
bool matchesDataRule(const QString &rule, int seriesCount, int rowCount);

} // namespace standin::charts
