#pragma once

#include "web/jsapi/kctdychartwebviewjsapibase.h"

/// The interface object of the feature task pane's pages.
class KxTpTilboFeatureChartJsApi : public KCTDychartWebViewJsApiBase
{
    Q_OBJECT
public:
    using KCTDychartWebViewJsApiBase::KCTDychartWebViewJsApiBase;

    bool isDataSourceValid() override;

protected:
    void createPreviewWidget() override;
};
