#pragma once

#include "standin/charts/chart.h"

#include <QByteArray>

namespace standin::charts {

/// What the store sells: a look for one chart type. Charts and web charts travel as small JSON files, dynamic charts
/// and maps inside their data-service id.
struct ChartTemplate
{
    qint64 id = 0;
    Kind kind = Kind::Normal;
    int type = ClusteredColumn;
    QString name;
    Look look;
    QString region; ///< Maps only; see Chart::region.
    QString rule;   ///< What a dynamic chart asks of the data; see matchesDataRule().

    bool operator==(const ChartTemplate &) const = default;

    /// Gives the chart this kind, type and look, and keeps its title and data. Theme colours, when given, take the
    /// place of the template's palette.
    void applyTo(Chart &chart, const QList<QColor> &themeColors = {}) const;
    /// The template on sample data, as the store's pictures show it.
    Chart sample() const;

    QByteArray toFileContent() const;
    /// Nothing for a file that is damaged in any way.
    static std::optional<ChartTemplate> fromFileContent(const QByteArray &content);
    static std::optional<ChartTemplate> load(const QString &path);

    /// The "third_id" of a download, which comes back as the "dschart_id" to apply.
    QString toServiceId() const;
    static std::optional<ChartTemplate> fromServiceId(const QString &serviceId);
};

} // namespace standin::charts
