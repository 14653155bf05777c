/*
 * Turns the page's two script calls into signals, the first with its data as a map.
 */
#include "shell/gallery/kxdychartnewmapjsapi.h"

#include "dizaver/kxwebviewjscontext.h"

void KxDyChartNewMapJsApi::orvNewMap(KxWebViewJSContext &context)
{
    emit sigNewMap(context.convertToMap());
}

void KxDyChartNewMapJsApi::orvCancelNewMap(KxWebViewJSContext &)
{
    emit sigCancelNewMap();
}

#include "moc_kxdychartnewmapjsapi.cpp"
