#include "web/jsapi/kxonlinechartqhjsapi.h"

#include "companions/ktilbopreviewwindow.h"
#include "services/document/chartpanes.h"

void KxOnlineChartQhJsApi::createPreviewWidget()
{
    setPreviewWidget(createCorePreviewWindow(hostWidget(), hostWidget(), this, {}, KxCorePreviewConfig::QuickBar));
}

#include "moc_kxonlinechartqhjsapi.cpp"
