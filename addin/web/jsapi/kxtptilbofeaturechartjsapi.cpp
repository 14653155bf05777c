#include "web/jsapi/kxtptilbofeaturechartjsapi.h"

#include "services/document/datasource.h"
#include "services/host/client.h"
#include "web/jsapi/pagepreviewwindow.h"

bool KxTpTilboFeatureChartJsApi::isDataSourceValid()
{
    return !isQelApp() || isQelDataSourceValid();
}

void KxTpTilboFeatureChartJsApi::createPreviewWidget()
{
    setPreviewWidget(createPagePreviewWindow(this, "TpTilboFeature", KxCorePreviewConfig::TaskPane));
}

#include "moc_kxtptilbofeaturechartjsapi.cpp"
