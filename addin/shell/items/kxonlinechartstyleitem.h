#pragma once

#include "shell/items/kxchartitem.h"

#include <QIcon>

/// One online chart style. It downloads its picture when it is first painted, once, and takes clicks from then on.
class KxOnlineChartStyleItem : public KxChartItem
{
    Q_OBJECT

public:
    KxOnlineChartStyleItem(KGalleryAbstractModel *model, const KRecommendInfo &record);

    /// Null until it has been downloaded.
    QIcon styleIcon() const { return m_styleIcon; }

    QSize sizeHint() const override;
    bool isTriggerable() const override { return isPreviewDrawable(); }
    bool isClickable() const override { return isPreviewDrawable(); }
    void prepareDrawItem(QPainter &painter, const QRect &rect, KGalleryViewType type) override;
    void drawItem(QPainter &painter, const QRect &rect, KGalleryViewType type) override;

protected:
    int contentMargin() const override;
    bool isOnlineItem() const override { return true; }
    bool isPreviewDrawable() const override { return !m_styleIcon.isNull(); }
    bool drawPreview(QPainter &painter, const QRect &rect) override;

private:
    QIcon m_styleIcon;
    bool m_iconDownloading = false;
    bool m_iconDownloadFailed = false;
};
