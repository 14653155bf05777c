#pragma once

#include "web/views/kxonlinechartgalleryview.h"

/// One page of the feature task pane. It loads when it is first shown.
class KxTpTilboFeatureGalleryView : public KxOnlineChartGalleryView
{
    Q_OBJECT
public:
    KxTpTilboFeatureGalleryView(QWidget *parent, const QString &name, QString url);

    /// Passes on the action that opened the pane. Only the map page has a use for it.
    virtual void relayOpenAction(const QVariantMap &) {}

protected:
    void showEvent(QShowEvent *event) override;
    dizaver::KxCommonJsApi *initJsObject() override;

private:
    QString m_pendingUrl;
};
