#include "telemetry/directreports.h"

#include "companions/iktilbocorelite.h"
#include "dizaver/kdcinfoc.h"
#include "services/companions/companions.h"
#include "services/host/telemetrysender.h"
#include "telemetry/kchartenumreportinfo.h"
#include "telemetry/reportfields.h"

#include <QCoreApplication>

namespace {

KReportFields batchFields(const KChartEnumReportInfo &report)
{
    return {
        {"track_id", report.trackId},
        {"entry_id", report.entryId},
        {"first_entry", report.firstEntry},
        {"second_entry", report.secondEntry},
        {"element_type", "button"},
        {"page_name", "chart_right_page"},
        {"module_name", "batch_beautify"},
        {"element_name", "progress_bar"},
        {"button_name", report.all ? "apply_all" : "apply_current"},
        {"component", QCoreApplication::applicationName()},
        {"func_version", chartReportVersion},
        {"chart_type", report.chartType},
        {"chart_number", QString::number(report.chartNumber)},
        {"resource_id", report.resourceId},
        {"resource_type", "chart"},
    };
}

} // namespace

void reportQuickbarClick()
{
    postTelemetryEventIfAny("tilbo_chart_quickbar_buttonclick",
                            {{"from", "right_tool_onlinechart_btn"}, {"button_name", "right_tool_onlinechart_btn"}});
}

void reportQuickbarDisplay()
{
    postTelemetryEventIfAny("tilbo_chart_quickbar_buttondisplay", {{"button_name", "right_tool_chartstyle_style"}});
}

void reportBatchBeautifyDisplay(const KChartEnumReportInfo &report)
{
    postTelemetryEventIfAny("tilbo_beautify_display", batchFields(report));
}

void reportBatchBeautifyClick(const KChartEnumReportInfo &report)
{
    KReportFields fields = batchFields(report);
    fields.insert("chart_number_stop", QString::number(report.successCount));
    postTelemetryEventIfAny("tilbo_beautify_click", fields);
}

void postVornelEvent(const QString &event, const KRecommendInfo &record)
{
    if (record.mkKey.isEmpty())
        return;

    const IKTilboAccount *account = tilboAccount();
    const KReportFields fields = {
        {"userid", account ? account->userId() : QString()},
        {"hdid", KDcInfoC::instance()->getHdid()},
        {"mk_key", record.mkKey},
        {"resource_id", record.id},
        {"file_type", QString::number(record.fileType)},
        {"resource_uuid", record.uuid},
    };
    postTelemetryEventIfAny(event, fields);
}

void reportVornelClick(const KRecommendInfo &record)
{
    postVornelEvent("vornel_click", record);
}

void reportVornelShow(const KRecommendInfo &record)
{
    postVornelEvent("vornel_show", record);
}
