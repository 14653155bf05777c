#pragma once

#include <QRect>

class KGalleryModelAbstractItem;
class KGalleryView;

/// The cell in which a view shows the model's item of the same index. Owned by the view.
class KGalleryViewItem
{
public:
    KGalleryViewItem(KGalleryView *view, int index);

    /// The item behind the cell.
    KGalleryModelAbstractItem *model() const;
    int hSpace() const;

    /// In content coordinates (see KGalleryView::mapToViewRect()); empty for a cell that is not shown.
    QRect geometry() const;
    /// Lasts until the cells are next laid out from the items' size hints, which this call asks for.
    void setGeometry(const QRect &geometry);

private:
    friend class KGalleryView;

    KGalleryView *m_view;
    int m_index;
    QRect m_geometry;
};
