/*
 * Stores an optional size for a gallery item, reports a change of it when the value really
 * differs, and closes the item's tooltip before the base class hears that the hover has ended.
 */
#include "widgets/gallery/ktilbogalleryitem.h"

#include <utility>

KTilboGalleryItem::KTilboGalleryItem(KGalleryAbstractModel *model)
    : KGalleryModelAbstractItem(model)
{}

QSize KTilboGalleryItem::sizeHint() const
{
    // An unset QSize is -1 by -1 and falls back to the base hint, as does 0 by 0.
    return m_size.isValid() && !m_size.isNull() ? m_size : KGalleryModelAbstractItem::sizeHint();
}

void KTilboGalleryItem::setSizeHint(const QSize &size)
{
    if (std::exchange(m_size, size) != size)
        emit changed();
}

void KTilboGalleryItem::setHovered(bool hovered)
{
    if (!hovered)
        hideTooltip();
    KGalleryModelAbstractItem::setHovered(hovered);
}

#include "moc_ktilbogalleryitem.cpp"
