#include "telemetry/beautifyreports.h"

#include "services/host/telemetrysender.h"
#include "telemetry/reportfields.h"
#include "zorbit/app.h"

#include <QMultiHash>

namespace {

constexpr char displayEvent[] = "tilbo_beautify_display";
constexpr char clickEvent[] = "tilbo_beautify_click";

QString pageName(bool floating)
{
    return floating ? "chart_basicfloat_page" : "chart_dropdown_page";
}

QString nox(bool floating, const QString &position)
{
    return QString("tilbo_beautify.%1.%2").arg(pageName(floating), position);
}

QString pageNox(bool floating)
{
    return nox(floating, "0.0[page]");
}

QString defaultListNox(bool floating)
{
    return nox(floating, "default_resource_list.0[module]");
}

QString itemNox(bool floating, const QString &list, int index)
{
    return nox(floating, QString("%1.resource[resource](%2)").arg(list, QString::number(index)));
}

KReportFields eventBase()
{
    return {{"component", zorbit::appName()}, {"func_version", "v1.0"}};
}

// A key that both have travels twice, the caller's value first.
void postUnited(const QString &event, const KReportFields &base, const KReportFields &fields)
{
    QMultiHash<QString, QString> united(base);
    united.unite(fields);
    postTelemetryEventIfAny(event, united);
}

KReportFields defaultItemFields(const QString &entryId, const QString &trackId, bool floating, int index)
{
    return {
        {"pre_nox", defaultListNox(floating)},
        {"nox", itemNox(floating, "default_resource_list", index)},
        {"entry_id", entryId},
        {"track_id", trackId},
    };
}

KReportFields onlineItemFields(bool floating, const QString &entryId, const QString &trackId, int index,
                               const KRecommendInfo &record, const QString &recommendId)
{
    return {
        {"pre_nox", pageNox(floating)},
        {"nox", itemNox(floating, "resource_list", index)},
        {"entry_id", entryId},
        {"track_id", trackId},
        {"module_name", "resource_list"},
        {"element_name", "resource"},
        {"element_type", "resource"},
        {"element_position", QString::number(index)},
        {"policy", record.policy},
        {"file_type", QString::number(record.fileType)},
        {"resource_id", record.id},
        {"resoruce_type", "chart"}, // The service knows these two by this spelling.
        {"resoruce_name", record.name},
        {"resource_uuid", record.uuid},
        {"resource_source", "recommend"},
        {"recommend_id", recommendId},
    };
}

} // namespace

void postBeautifyEvent(const QString &event, const KReportFields &fields)
{
    postUnited(event, eventBase(), fields);
}

void postBeautifyReport(bool floating, const QString &event, const KReportFields &fields)
{
    KReportFields base = eventBase();
    base.insert({
        {"func", "tilbo_beautify"},
        {"first_entry", floating ? "basic_float" : "restab"},
        {"second_func", "chart"},
        {"second_entry", floating ? "basic_float_chart" : "restab_chart"},
        {"page_name", pageName(floating)},
    });
    postUnited(event, base, fields);
}

void reportBeautifyDefaultListDisplay(const QString &entryId, const QString &trackId, bool floating)
{
    postBeautifyEvent(displayEvent, {{"nox", defaultListNox(floating)}, {"entry_id", entryId}, {"track_id", trackId}});
}

void reportBeautifyDefaultItemDisplay(const QString &entryId, const QString &trackId, bool floating, int index)
{
    postBeautifyEvent(displayEvent, defaultItemFields(entryId, trackId, floating, index));
}

void reportBeautifyDefaultItemClick(const QString &entryId, const QString &trackId, bool floating, int index)
{
    postBeautifyEvent(clickEvent, defaultItemFields(entryId, trackId, floating, index));
}

void reportBeautifyPageDisplay(bool floating, const QString &entryId, const QString &trackId)
{
    const KReportFields fields = {
        {"nox", pageNox(floating)}, {"event_id", "9381"},     {"entry_id", entryId},
        {"track_id", trackId},      {"element_type", "page"},
    };
    postBeautifyReport(floating, displayEvent, fields);
}

void reportBeautifyMoreClick(bool floating, const QString &entryId, const QString &trackId, const QString &elementName)
{
    const KReportFields fields = {
        {"nox", nox(floating, "resource_list.more[button]")},
        {"event_id", "9385"},
        {"entry_id", entryId},
        {"track_id", trackId},
        {"element_name", elementName},
        {"element_type", "button"},
        {"event_time", reportEventTime()},
    };
    postBeautifyReport(floating, clickEvent, fields);
}

void reportBeautifyItemDisplay(bool floating, const QString &entryId, const QString &trackId, int index,
                               const KRecommendInfo &record, const QString &recommendId)
{
    KReportFields fields = onlineItemFields(floating, entryId, trackId, index, record, recommendId);
    fields.insert("event_id", "9345");
    postBeautifyReport(floating, displayEvent, fields);
}

void reportBeautifyItemClick(bool floating, const QString &entryId, const QString &trackId, int index,
                             const KRecommendInfo &record, const QString &act, const QString &errorReason,
                             const QString &recommendId)
{
    KReportFields fields = onlineItemFields(floating, entryId, trackId, index, record, recommendId);
    fields.insert("event_id", "9346");
    fields.insert("error_code", errorReason.isEmpty() ? "1" : "0"); // To the service, 1 means success.
    fields.insert("error_reason", errorReason);
    fields.insert("act", act);
    if (act == "download")
        fields.insert("download_key", record.downloadKey);
    postBeautifyReport(floating, clickEvent, fields);
}
