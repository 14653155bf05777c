/*
 * Applies store templates to charts and carries them as compact JSON, either in a file or as
 * Base64 text in a service id. Both routes end in fromFileContent(), which accepts content only if
 * writing the result again gives the same JSON object.
 */
#include "standin/charts/charttemplate.h"

#include "standin/charts/samples.h"

#include <QFile>
#include <QJsonDocument>

namespace standin::charts {
namespace {

constexpr char Format[] = "plotbay-template/1";
constexpr qint64 MaxFileSize = 64 * 1024;
constexpr auto ServiceIdEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// This object also defines what is accepted when reading: a field added or renamed here makes
// existing templates fail the comparison. The id is written as text, since a number read as a
// double is exact only up to 2^53.
QJsonObject toJson(const ChartTemplate &source)
{
    return {{"format", Format},
            {"id", QString::number(source.id)},
            {"kind", kindName(source.kind)},
            {"type", chartTypeKey(source.type)},
            {"name", source.name},
            {"look", source.look.toJson()},
            {"region", source.region},
            {"rule", source.rule}};
}

} // namespace

void ChartTemplate::applyTo(Chart &chart, const QList<QColor> &themeColors) const
{
    chart.kind = kind;
    chart.type = type;
    chart.style = 0;
    chart.look = look;
    chart.region = region;
    // Must follow the assignment of the look, which would overwrite the palette.
    if (!themeColors.isEmpty())
        chart.look.palette = themeColors;
}

Chart ChartTemplate::sample() const
{
    Chart chart = sampleChart(type);
    if (kind == Kind::Map) {
        chart.title = "Sales by Region";
        chart.data = sampleMapData(region);
    }
    // Drops series from the end until the rule is met or one is left. With "series<=2", three
    // sample series become two; a rule that asks for more than the sample has ends at one.
    while (chart.data.series.size() > 1 && !matchesDataRule(rule, chart.data.series.size(), chart.data.rowCount()))
        chart.data.series.removeLast();
    // Comes last but leaves the title and data prepared above alone.
    applyTo(chart);
    return chart;
}

QByteArray ChartTemplate::toFileContent() const
{
    return QJsonDocument(toJson(*this)).toJson(QJsonDocument::Compact);
}

std::optional<ChartTemplate> ChartTemplate::fromFileContent(const QByteArray &content)
{
    const QJsonObject json = QJsonDocument::fromJson(content).object();
    const auto kind = kindFromName(json["kind"].toString());
    const ChartType *type = findChartType(json["type"].toString());
    const auto look = Look::fromJson(json["look"].toObject());
    if (!kind || !type || !look)
        return std::nullopt;

    // Conversions here are lenient, and the comparison below catches what they let through: an id
    // of "007" is read as 7, written as "7", and so refused.
    const ChartTemplate result{json["id"].toString().toLongLong(),
                               *kind,
                               type->code,
                               json["name"].toString(),
                               *look,
                               json["region"].toString(),
                               json["rule"].toString()};
    // Writing back checks the format mark, and that nothing else was missing, mistyped or extra.
    if (toJson(result) != json)
        return std::nullopt;
    return result;
}

std::optional<ChartTemplate> ChartTemplate::load(const QString &path)
{
    QFile file(path);
    // A file of exactly 65536 bytes still passes, and the read below is capped at the same size.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return std::nullopt;
    return fromFileContent(file.read(MaxFileSize));
}

QString ChartTemplate::toServiceId() const
{
    return toFileContent().toBase64(ServiceIdEncoding);
}

std::optional<ChartTemplate> ChartTemplate::fromServiceId(const QString &serviceId)
{
    return fromFileContent(QByteArray::fromBase64(serviceId.toLatin1(), ServiceIdEncoding));
}

} // namespace standin::charts
