#include "telemetry/chartreports.h"

#include "services/host/telemetrysender.h"
#include "telemetry/reportfields.h"

namespace {

constexpr char displayEvent[] = "tilbo_chart_display";
constexpr char clickEvent[] = "tilbo_chart_click";

KReportFields buttonFields(const KChartReportInfo &info)
{
    return info.record.id.isEmpty() ? KReportFields() : placeholders({"is_doctype"});
}

KReportFields resourceFields()
{
    return placeholders({"chart_category", "is_doctype", "view"});
}

KReportFields withAction(KReportFields fields, const QString &act)
{
    fields.insert("act", act);
    if (act == "download")
        fields.insert(placeholders({"download_info"}));
    return fields;
}

} // namespace

void postChartReport(const QString &event, const KChartTypedReportInfo &info, const KReportFields &extra)
{
    // From the weakest source to the strongest: each replaces what came before it.
    KReportFields fields = info.params;
    fields.insert(extra);
    fields.insert(makeResourceReportParams(info));
    fields.insert(makeCommonReportParams(info));
    postTelemetryEventIfAny(event, expandReportParams(fields, info));
}

void reportButtonDisplay(const KChartReportInfo &info)
{
    postChartReport(displayEvent, {info, "button"}, buttonFields(info));
}

void reportButtonClick(const KChartReportInfo &info)
{
    postChartReport(clickEvent, {info, "button"}, buttonFields(info));
}

void reportButtonEvent(const QString &action, const KChartReportInfo &info)
{
    postChartReport("tilbo_chart_" + action, {info, "button"});
}

void reportButtonAction(const KChartReportInfo &info, const QString &act)
{
    postChartReport(clickEvent, {info, "button"}, withAction(placeholders({"chart_category", "is_doctype"}), act));
}

void reportResourceDisplay(const KChartReportInfo &info)
{
    postChartReport(displayEvent, {info, "resource"}, resourceFields());
}

void reportResourceHover(const KChartReportInfo &info)
{
    postChartReport("tilbo_chart_hover", {info, "resource"}, resourceFields());
}

void reportResourceAction(const KChartReportInfo &info, const QString &act)
{
    postChartReport(clickEvent, {info, "resource"}, withAction(resourceFields(), act));
}

void reportPageDisplay(const KChartReportInfo &info, const QString &module)
{
    KChartTypedReportInfo typed{info, "page"};
    if (!module.isEmpty()) {
        typed.elementType = "moudle"; // The service knows it by this spelling.
        typed.pagePath = module;
    }
    postChartReport(displayEvent, typed);
}

void reportPageStay(const KChartReportInfo &info, int milliseconds)
{
    postChartReport("tilbo_chart_stay", {info, "page"}, {{"duration", QString::number(milliseconds)}});
}
