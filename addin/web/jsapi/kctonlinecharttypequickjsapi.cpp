#include "web/jsapi/kctonlinecharttypequickjsapi.h"

#include "web/jsapi/pagepreviewwindow.h"

void KCTOnlineChartTypeQuickJsApi::createPreviewWidget()
{
    setPreviewWidget(createPagePreviewWindow(this, "TpChart", KxCorePreviewConfig::DropDown));
}

#include "moc_kctonlinecharttypequickjsapi.cpp"
