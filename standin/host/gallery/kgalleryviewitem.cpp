#include "hullkit/kgalleryviewitem.h"

#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerymodelabstractitem.h"
#include "hullkit/kgalleryview.h"

KGalleryViewItem::KGalleryViewItem(KGalleryView *view, int index)
    : m_view(view)
    , m_index(index)
{}

KGalleryModelAbstractItem *KGalleryViewItem::model() const
{
    return m_view->model() ? m_view->model()->element(m_index) : nullptr;
}

int KGalleryViewItem::hSpace() const
{
    const KGalleryModelAbstractItem *item = model();
    return item ? item->hSpace() : 0;
}

QRect KGalleryViewItem::geometry() const
{
    m_view->ensureLayout();
    return m_geometry;
}

void KGalleryViewItem::setGeometry(const QRect &geometry)
{
    m_geometry = geometry;
    m_view->invalidateLayout();
}
