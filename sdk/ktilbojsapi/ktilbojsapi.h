#pragma once

#include "ktilbojsapi/ktilbocommonjsapi.h"

/// The base of every interface object for a page of the template store.
class KTilboJsApi : public KTilboCommonJsApi
{
    Q_OBJECT

public:
    KTilboJsApi(KxWebViewContainer *container, QWidget *hostWidget);

    /// Adds "common.tilbofeature", whose getNOXInfo answers the handler's dynamic property "noxInfo".
    void initHandlers() override;

public slots:
    /// Opens the shop at {"url"} in the system browser.
    void openTilboResourceShop(KxWebViewJSContext &context);

protected:
    /// The chance to get out of the shop's way. It may destroy this object.
    virtual void beforeOpenTilboResourceShop() {}
};
