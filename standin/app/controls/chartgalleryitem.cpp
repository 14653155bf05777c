/*
 * Draws a chart as a gallery item, with a size and a kept picture for the inline view and another
 * pair for the rest.
 */
#include "standin/app/controls/chartgalleryitem.h"

#include "dizaver/klitestyle.h"

namespace standin {

ChartGalleryItem::ChartGalleryItem(KGalleryAbstractModel *model, const QSize &extendedSize, const QSize &inlineSize)
    : KGalleryModelAbstractItem(model)
    , m_extendedSize(extendedSize)
    , m_inlineSize(inlineSize)
{
    setHSpace(dp(4));
    setVSpace(dp(2));
}

void ChartGalleryItem::setChart(const charts::Chart &chart)
{
    // Setting an equal chart emits nothing.
    if (std::exchange(m_chart, chart) != chart)
        emit statusChanged();
}

QSize ChartGalleryItem::sizeHintFor(KGalleryViewType type) const
{
    return KLiteStyle::dpiScaledSize(type == KGalleryViewType::Inline ? m_inlineSize : m_extendedSize);
}

void ChartGalleryItem::drawItem(QPainter &painter, const QRect &rect, KGalleryViewType type)
{
    // One shared picture would be rendered anew at each switch between the two sizes.
    ChartPicture &picture = type == KGalleryViewType::Inline ? m_inlinePicture : m_extendedPicture;
    picture.paint(painter, rect - KLiteStyle::dpiScaledMargins(4, 4, 4, 4), m_chart);
}

} // namespace standin
