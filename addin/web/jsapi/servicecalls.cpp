#include "web/jsapi/kctdychartwebviewjsapibase.h"

#include "services/document/jsapiservice.h"
#include "web/jsapi/kjscallresult.h"

void KCTWebViewJsApiBase::forwardToService(const QString &method, const KxWebViewJSContext &context)
{
    callTilboJsApiService(notify(), method, context.convertToMap());
}

void KCTWebViewJsApiBase::orvIsHugeData(KxWebViewJSContext &context)
{
    forwardToService("tilbo.chart.orvIsHugeData", context);
}

void KCTWebViewJsApiBase::orvGetChartSourceDataRule(KxWebViewJSContext &context)
{
    forwardToService("tilbo.chart.orvGetChartSourceDataRule", context);
}

void KCTDychartWebViewJsApiBase::orvScriptReady(KxWebViewJSContext &context)
{
    forwardToService("tilbo.chart.orvScriptReady", context);
}

void KCTDychartWebViewJsApiBase::orvChartExport(KxWebViewJSContext &context)
{
    forwardToService("tilbo.chart.orvChartExport", context);
}

void KCTDychartWebViewJsApiBase::orvSetChartBorder(KxWebViewJSContext &context)
{
    forwardToService("tilbo.setBorder", context);
}

void KCTDychartWebViewJsApiBase::orvSetChartAggregate(KxWebViewJSContext &context)
{
    forwardToService("tilbo.chart.orvSetChartAggregate", context);
}

void KCTDychartWebViewJsApiBase::orvGetChartAggregate(KxWebViewJSContext &context)
{
    forwardToService("tilbo.chart.orvGetChartAggregate", context);
}

void KCTDychartWebViewJsApiBase::orvBoardcastCustomMessage(KxWebViewJSContext &context)
{
    forwardToService("tilbo.chart.orvBoardcastCustomMessage", context);
}

void KCTDychartWebViewJsApiBase::orvGetSupportFonts(KxWebViewJSContext &context)
{
    const QString callback = callbackName(context);
    if (callback.isEmpty() || !notify())
        return;
    const QVariantList fonts{"Times New Roman", tr("SimSun"),          "Consolas", "Arial", tr("SimHei"),
                             "Courier New",     tr("Microsoft YaHei"), "Calibri"};
    notify()->onCallback(callback, formatResult(QVariantMap{{"data", QVariantMap{{"fonts", fonts}}}}));
}

#include "moc_kctdychartwebviewjsapibase.cpp"
