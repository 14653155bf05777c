/*
 * Turns a page's reports that its script is ready and that it is initialised into signals for the
 * host.
 */
#include "ktilbojsapi/ktilbocommonjsapi.h"

KTilboCommonJsApi::KTilboCommonJsApi(KxWebViewContainer *container, QWidget *hostWidget)
    : KxCommonJsApi(container)
    , m_hostWidget(hostWidget)
{}

void KTilboCommonJsApi::scriptReady(KxWebViewJSContext &)
{
    emit webScriptReady();
}

void KTilboCommonJsApi::pageInitialed(KxWebViewJSContext &)
{
    emit webPageInitialed();
}

#include "ktilbojsapi/moc_ktilbocommonjsapi.cpp"
