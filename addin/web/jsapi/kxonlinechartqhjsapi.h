#pragma once

#include "web/jsapi/kctdychartwebviewjsapibase.h"

/// The interface object of the quick-help bars' pages.
class KxOnlineChartQhJsApi : public KCTDychartWebViewJsApiBase
{
    Q_OBJECT
public:
    using KCTDychartWebViewJsApiBase::KCTDychartWebViewJsApiBase;

protected:
    void createPreviewWidget() override;
};
