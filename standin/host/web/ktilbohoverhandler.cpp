/*
 * Passes a page's request for live preview data on as a signal.
 */
#include "ktilbojsapi/ktilbohoverhandler.h"

void KTilboHoverHandler::getLivePreviewData(KxWebViewJSContext &context)
{
    emit sigCallLivePreviewData(context);
}

#include "ktilbojsapi/moc_ktilbohoverhandler.cpp"
