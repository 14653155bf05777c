#include "web/jsapi/kxtptilbofeaturedymapchartjsapi.h"

void KxTpTilboFeatureDyMapChartJsApi::pushUiEvent(const QVariantMap &openAction)
{
    const QVariantMap event = openAction.value("uievent").toMap();
    const QString action = event.value("action").toString();
    if (action.isEmpty() || !notify())
        return;
    const QVariantMap result{{"action", action}, {"param", QVariantList{"entry", event.value("entry")}}};
    notify()->onResult("dsChartAcceptClientEvent",
                       QVariantMap{{"methodName", "dsOnOrvPushUiEvent"}, {"callstatus", "ok"}, {"result", result}});
}

#include "moc_kxtptilbofeaturedymapchartjsapi.cpp"
