#pragma once

#include "widgets/gallery/ktilbogallerymodel.h"

/// A gallery model that counts pages, from 1, over its flat list of items.
class KTilboPagingGalleryModel : public KTilboGalleryModel
{
    Q_OBJECT

public:
    explicit KTilboPagingGalleryModel(QObject *owner);

    void clear() override;

    int currentPage() const { return m_currentPage; }
    /// Back to the first page; the items stay.
    void resetPage() { m_currentPage = 1; }
    int pageSize() const { return m_pageSize; }
    void setPageSize(int size) { m_pageSize = size; }

    /// 0 for an item that is not in the model.
    int pageOf(const KGalleryModelAbstractItem *item) const;
    QList<KGalleryModelAbstractItem *> pageItems(int page) const;

public slots:
    void loadNextPage() { ++m_currentPage; }

private:
    int m_currentPage = 1;
    int m_pageSize = 16;
};
