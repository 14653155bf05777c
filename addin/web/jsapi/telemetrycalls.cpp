#include "web/jsapi/kctwebviewjsapibase.h"

#include "services/host/telemetrysender.h"
#include "telemetry/kxchartloadtimetracker.h"

void KCTWebViewJsApiBase::dataWarehouseSend(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QString name = args["eventName"].toString();
    if (name.isEmpty()) {
        context.setResultValue("callstatus", "failed");
        context.setResultValue("errormsg", "eventName is empty");
        return;
    }

    TelemetryFields fields;
    for (const QVariant &item : args["content"].toList()) {
        if (const QVariantMap field = item.toMap(); !field.isEmpty())
            fields[field["attribute"].toString()] = field["value"].toString();
    }
    postTelemetryEvent(name, fields);
    context.setResultValue("callstatus", "ok");
}

void KCTWebViewJsApiBase::uploadTimeInfo(KxWebViewJSContext &context)
{
    constexpr char firstPreviewKey[] = "first_preview_response_time";
    QVariantMap points = parseContextArgs(context);
    const QString from = points.take("from").toString();
    const QString firstPreview = points.take(firstPreviewKey).toString();
    if (from.isEmpty() || firstPreview.isEmpty())
        return;

    KxChartLoadTimeTracker *tracker = KxChartLoadTimeTracker::instance();
    for (auto point = points.cbegin(); point != points.cend(); ++point)
        tracker->addTime(from, point.key(), point.value().toString(), true);
    // Last, because it may complete the record and so send it.
    tracker->addTime(from, firstPreviewKey, firstPreview, true);
}
