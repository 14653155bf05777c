/*
 * Registers the base class's handlers first, then the account handler under "common.account".
 */
#include "widgets/web/ktilbopopupjsapi.h"

#include "widgets/web/kxchartaccounthandler.h"

void KTilboPopupJsApi::initHandlers()
{
    KTilboPopupJsApiLegacy::initHandlers();
    setHandler("common.account", new KxChartAccountHandler(this));
}

#include "moc_ktilbopopupjsapi.cpp"
