#include "services/store/listparsers.h"

#include "services/companions/chartservice.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/replyenvelope.h"

#include <QRegularExpression>

#include <cmath>

namespace {

/// The values of an item's "resource_key".
enum ResourceKey { ChartResource = 8, DynamicChartResource = 9, WebChartResource = 76 };

/// The "moban_type" of a template that is for members only.
constexpr int paidMobanType = 3;

/// 0 for anything but a whole number. By way of a variant, since a double cannot hold all 64 bits.
qint64 wholeNumber(const QJsonValue &value)
{
    const QVariant number = value.toVariant();
    return number.type() == QVariant::LongLong ? number.toLongLong() : 0;
}

/// Drops a fraction; 0 for what is out of range or no number.
qint64 truncatedNumber(const QJsonValue &value)
{
    if (const qint64 whole = wholeNumber(value))
        return whole;
    return std::abs(value.toDouble()) < 0x1p63 ? qint64(value.toDouble()) : 0;
}

KRecommendInfo commonRecord(const QString &chartType, const QJsonObject &data, const QJsonObject &item)
{
    KRecommendInfo record;
    record.chartType = chartType;
    record.policy = data.contains("alg") ? data["alg"].toString() : "OCC_OP";
    record.id = QString::number(wholeNumber(item["id"]));
    record.uuid = QString::number(truncatedNumber(item["uuid"]));
    record.name = item["name"].toString();
    record.fileType = item["file_type"].toInt();
    return record;
}

void readMobanType(const QJsonObject &item, KRecommendInfo &record)
{
    const int mobanType = item["moban_type"].toInt();
    record.mobanType = QString::number(mobanType);
    record.isStoreTemplate = mobanType == paidMobanType;
}

void readDynamicChart(const QJsonObject &source, KRecommendInfo &record)
{
    record.type = KRecommendInfo::DynamicChart;
    record.isStoreTemplate = true;
    record.ruleList = source["rule_list"].toString();
    record.demoDataUrl = source["demo_data_url"].toString();
}

void readAnimations(const QJsonObject &source, const char *smallKey, KRecommendInfo &record)
{
    record.gifUrl = source[smallKey].toString();
    record.bigGifUrl = source["gif_big_url"].toString();
}

QString svgUrl(const QJsonObject &item)
{
    return item["chart_data"]["svg_url"].toString();
}

/// False for a kind of resource that the galleries cannot show.
bool readListItem(const QJsonObject &item, bool prefersSvg, KRecommendInfo &record)
{
    record.thumbUrl = item["thumb_medium_url"].toString();
    record.bigThumbUrl = item["thumb_big_url"].toString();

    switch (item["resource_key"].toInt()) {
    case ChartResource:
        readMobanType(item, record);
        if (const QString svg = svgUrl(item); prefersSvg && !svg.isEmpty())
            record.thumbUrl = record.bigThumbUrl = svg;
        return true;
    case DynamicChartResource: {
        const QJsonObject details = item["dy_chart_data"].toObject();
        readDynamicChart(details, record);
        readAnimations(details, "gif_medium_url", record);
        record.rid = int(item["rid"].toVariant().toULongLong());
        record.subKind = item["sub_kind"].toInt();
        return true;
    }
    case WebChartResource:
        record.type = KRecommendInfo::WebChart;
        readMobanType(item, record);
        readAnimations(item["web_chart_data"].toObject(), "gif_medium_url", record);
        return true;
    }
    return false;
}

QString chartTypeTag(const QJsonArray &tags)
{
    static const QRegularExpression typeKey(QRegularExpression::anchoredPattern("[a-zA-Z0-9\\- ]+"));
    // These also name whole families, so a later, more exact tag is worth waiting for.
    static const QStringList families{"pie", "area", "radar", "scatter", "line"};

    QString found;
    for (const QJsonValue &tag : tags) {
        const QString name = tag["name"].toString();
        if (!typeKey.match(name).hasMatch())
            continue;
        IKTilboChartService *service = tilboChartService();
        if (!service || service->chartTypeFromName(name) == 0)
            continue;
        found = name;
        if (!families.contains(name))
            break;
    }
    return found;
}

void readRecommendedItem(const QJsonObject &item, KRecommendInfo &record)
{
    if (item["resource_key"].toInt() != ChartResource) {
        readDynamicChart(item, record);
        readAnimations(item, "gif_small_url", record);
        record.thumbUrl = item["thumbnail_url"].toString();
        return;
    }

    readMobanType(item, record);
    record.authorId = QString::number(item["author_id"].toInt());
    const QString svg = svgUrl(item);
    record.thumbUrl = svg.isEmpty() ? item["thumb_medium_url"].toString() : svg;
    record.chartTypeTag = chartTypeTag(item["new_tags"].toArray());
}

} // namespace

bool parseChartList(const QString &chartType, QString recommendId, const QByteArray &reply, QList<KRecommendInfo> &out,
                    int &total)
{
    const std::optional<QJsonObject> data = replyData(reply);
    if (!data)
        return false;

    const KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance();
    const bool prefersSvg = state && state->isSvgThumbnailEnabled();
    const QJsonArray items = data->value("items").toArray();
    for (const QJsonValue &element : items) {
        const QJsonObject item = element.toObject();
        if (!item.contains("id"))
            continue;
        KRecommendInfo record = commonRecord(chartType, *data, item);
        record.recommendId = recommendId;
        if (readListItem(item, prefersSvg, record))
            out.append(record);
    }
    total = data->contains("total") ? data->value("total").toInt() : items.size();
    return true;
}

bool parseChartStyleRecommend(const QString &chartType, const QByteArray &reply, QList<KRecommendInfo> &out)
{
    const std::optional<QJsonObject> data = replyData(reply);
    if (!data)
        return false;

    const QString mkKey = (*data)["transmitted_data"]["mk_key"].toString();
    const QString materialName = (*data)["config"]["material"][0]["name"].toString();
    const QJsonArray items = data->value("items").toArray();
    for (const QJsonValue &element : items) {
        const QJsonObject item = element.toObject();
        if (!item.contains("id"))
            continue;
        KRecommendInfo record = commonRecord(chartType, *data, item);
        record.mkKey = mkKey;
        record.materialName = materialName;
        readRecommendedItem(item, record);
        out.append(record);
    }
    return true;
}
