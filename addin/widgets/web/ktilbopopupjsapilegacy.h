#pragma once

#include "ktilbojsapi/ktilbojsapi.h"

/// The page calls of a web popup. The older popup uses this class as it is.
class KTilboPopupJsApiLegacy : public KTilboJsApi
{
    Q_OBJECT

public:
    using KTilboJsApi::KTilboJsApi;

signals:
    void actionTriggered(const QString &action);

public slots:
    /// Emits actionTriggered() with {"action"}.
    void triggerAction(KxWebViewJSContext &context);
    void getFeatureConfig(KxWebViewJSContext &context);

protected:
    /// Closes the dialog that the popup belongs to.
    void beforeOpenTilboResourceShop() override;
};
