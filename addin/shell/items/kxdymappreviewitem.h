#pragma once

#include "shell/items/kxdychartpreviewitem.h"

/// A dynamic map of the store, with its name below the thumbnail. Its data-rule warning is only drawn.
class KxDymapPreviewItem : public KxDychartPreviewItem
{
    Q_OBJECT

public:
    KxDymapPreviewItem(KGalleryAbstractModel *model, const KRecommendInfo &record);

    void setExtraHeight(int height) override { m_extraHeight = height; }

protected:
    SubIcon subIconAt(const QRect &rect, const QPoint &pos) override;
    void paintItem(QPainter &painter, const QRect &rect) override;

private:
    int m_extraHeight;
};
