/*
 * Extends the common Tilbo interface with a feature handler and with a call that opens the
 * resource shop in a new window.
 */
#include "ktilbojsapi/ktilbojsapi.h"

namespace standin {

/// Tells a page which campaign has brought the user to it.
class FeatureHandler : public KxWebViewJSApiHandler
{
    Q_OBJECT

public:
    using KxWebViewJSApiHandler::KxWebViewJSApiHandler;

public slots:
    void getNOXInfo(KxWebViewJSContext &context)
    {
        // While the noxInfo property is unset, the page receives an empty map as a successful
        // result.
        dizaver::KxCommonJsApi::setResult(context, property("noxInfo").toMap());
    }
};

} // namespace standin

KTilboJsApi::KTilboJsApi(KxWebViewContainer *container, QWidget *hostWidget)
    : KTilboCommonJsApi(container, hostWidget)
{}

void KTilboJsApi::initHandlers()
{
    KTilboCommonJsApi::initHandlers();
    setHandler("common.tilbofeature", new standin::FeatureHandler(this));
}

void KTilboJsApi::openTilboResourceShop(KxWebViewJSContext &context)
{
    // Whatever beforeOpenTilboResourceShop() sets off may delete this object, and then the context
    // must not be processed further.
    const QPointer guard(this);
    beforeOpenTilboResourceShop();
    if (guard)
        navigateOnNewWindow(context);
}

#include "ktilbojsapi.moc"
#include "ktilbojsapi/moc_ktilbojsapi.cpp"
