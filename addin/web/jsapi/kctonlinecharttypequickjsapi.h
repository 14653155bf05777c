#pragma once

#include "web/jsapi/kctchartwebviewjsapibase.h"

/// The interface object of the quick chart-type drop-down's page.
class KCTOnlineChartTypeQuickJsApi : public KCTChartWebViewJsApiBase
{
    Q_OBJECT
public:
    using KCTChartWebViewJsApiBase::KCTChartWebViewJsApiBase;

protected:
    void createPreviewWidget() override;
};
