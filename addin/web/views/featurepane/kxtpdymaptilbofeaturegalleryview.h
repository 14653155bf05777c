#pragma once

#include "web/views/featurepane/kxtptilbofeaturegalleryview.h"

/// The feature task pane's page for dynamic maps.
class KxTpDyMapTilboFeatureGalleryView : public KxTpTilboFeatureGalleryView
{
    Q_OBJECT
public:
    using KxTpTilboFeatureGalleryView::KxTpTilboFeatureGalleryView;

    void relayOpenAction(const QVariantMap &action) override;

protected:
    dizaver::KxCommonJsApi *initJsObject() override;
};
