#pragma once

#include "services/paths/pageaddresses.h"
#include "web/views/kxonlinechartgalleryview.h"

/// The page in the drop-down of a quick-help button. It loads at once, while the drop-down is still closed, and is
/// told of every showing but the first.
class KxOnlineChartQhView : public KxOnlineChartGalleryView
{
    Q_OBJECT
public:
    using KxOnlineChartGalleryView::KxOnlineChartGalleryView;

    /// Fixes the size, given in dp, and loads the page.
    void load(KxOnlineChartPage page, const QSize &size, const QString &initName);
    void closeWindow(CloseReason reason) override;

protected:
    void showEvent(QShowEvent *event) override;
    dizaver::KxCommonJsApi *initJsObject() override;

private:
    bool m_firstShow = true;
};
