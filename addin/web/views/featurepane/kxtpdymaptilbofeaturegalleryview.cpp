#include "web/views/featurepane/kxtpdymaptilbofeaturegalleryview.h"

#include "web/jsapi/kxtptilbofeaturedymapchartjsapi.h"

void KxTpDyMapTilboFeatureGalleryView::relayOpenAction(const QVariantMap &action)
{
    callOnLoadFinish([this, action] {
        if (auto *jsApi = qobject_cast<KxTpTilboFeatureDyMapChartJsApi *>(getJsApi()))
            jsApi->pushUiEvent(action);
    });
}

dizaver::KxCommonJsApi *KxTpDyMapTilboFeatureGalleryView::initJsObject()
{
    auto *jsApi = new KxTpTilboFeatureDyMapChartJsApi(webViewContainer(), this);
    jsApi->notify()->setProperty("DsChartType", "map");
    return jsApi;
}

#include "moc_kxtpdymaptilbofeaturegalleryview.cpp"
