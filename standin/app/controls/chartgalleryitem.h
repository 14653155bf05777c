#pragma once

#include "hullkit/kgallerymodelabstractitem.h"
#include "standin/app/controls/chartpicture.h"

namespace standin {

/// A gallery item that shows a chart. It has one size, in dp, for the ribbon and one for everywhere else.
class ChartGalleryItem : public KGalleryModelAbstractItem
{
public:
    ChartGalleryItem(KGalleryAbstractModel *model, const QSize &extendedSize, const QSize &inlineSize);

    const charts::Chart &chart() const { return m_chart; }
    void setChart(const charts::Chart &chart);

    QSize sizeHintFor(KGalleryViewType type) const override;
    void drawItem(QPainter &painter, const QRect &rect, KGalleryViewType type) override;

private:
    const QSize m_extendedSize;
    const QSize m_inlineSize;
    charts::Chart m_chart;
    ChartPicture m_extendedPicture;
    ChartPicture m_inlinePicture;
};

} // namespace standin
