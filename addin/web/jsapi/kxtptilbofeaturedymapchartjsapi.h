#pragma once

#include "web/jsapi/kxtptilbofeaturechartjsapi.h"

/// The interface object of the feature task pane's map page.
class KxTpTilboFeatureDyMapChartJsApi : public KxTpTilboFeatureChartJsApi
{
    Q_OBJECT
public:
    using KxTpTilboFeatureChartJsApi::KxTpTilboFeatureChartJsApi;

    /// Tells the page of the map's "uievent", if that names an action.
    void pushUiEvent(const QVariantMap &openAction);
};
