/*
 * Converts between positions in the flat item list and pages counted from 1, and returns to the
 * first page when the items are cleared.
 */
#include "widgets/gallery/ktilbopaginggallerymodel.h"

KTilboPagingGalleryModel::KTilboPagingGalleryModel(QObject *owner)
    : KTilboGalleryModel(owner)
{}

void KTilboPagingGalleryModel::clear()
{
    KTilboGalleryModel::clear();
    resetPage();
}

int KTilboPagingGalleryModel::pageOf(const KGalleryModelAbstractItem *item) const
{
    const int index = indexOf(item);
    // With 16 items to a page, index 15 is on page 1 and index 16 on page 2.
    return index < 0 || m_pageSize < 1 ? 0 : index / m_pageSize + 1;
}

QList<KGalleryModelAbstractItem *> KTilboPagingGalleryModel::pageItems(int page) const
{
    QList<KGalleryModelAbstractItem *> items;
    if (page < 1 || m_pageSize < 1)
        return items;
    // Page 2 of 16 covers indexes 16 to 31; a page beyond the items comes out empty.
    for (int i = (page - 1) * m_pageSize; i < page * m_pageSize && i < count(); ++i)
        items.append(element(i));
    return items;
}

#include "moc_ktilbopaginggallerymodel.cpp"
