#pragma once

#include "dizaver/kxwebviewjsapihandler.h"

/// Serves a page that previews the resource under the pointer with the document's own data.
class KTilboHoverHandler : public KxWebViewJSApiHandler
{
    Q_OBJECT

public:
    using KxWebViewJSApiHandler::KxWebViewJSApiHandler;

public slots:
    void getLivePreviewData(KxWebViewJSContext &context);

signals:
    /// Whoever has the data writes the call's result.
    void sigCallLivePreviewData(KxWebViewJSContext &context);
};
