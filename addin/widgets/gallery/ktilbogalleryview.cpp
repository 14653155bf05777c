/*
 * Adapts a gallery to a surrounding scroll area. When the view port changes, a view with a fixed
 * vertical policy takes its height from sizeHint(), which can be limited to the first few cells.
 * The hovered index decides the cursor.
 */
#include "widgets/gallery/ktilbogalleryview.h"

#include "hullkit/kgalleryabstractmodel.h"

#include <algorithm>

KTilboGalleryView::KTilboGalleryView(KGalleryAbstractModel *model, QWidget *parent)
    : KGalleryView(model, ViewType::Inline, parent)
{
    connect(this, &KGalleryView::viewPortChanged, this, &KTilboGalleryView::onViewPortChanged);
    connect(model, &KGalleryAbstractModel::indexHovered, this, &KTilboGalleryView::onIndexHovered);
}

QSize KTilboGalleryView::sizeHint() const
{
    QSize hint = KGalleryView::sizeHint();
    if (maxViewNum() == -1)
        return hint;

    // The height spans the first cells up to the limit: six cells in two rows of 100 with a gap of
    // 10 give 210. Without cells the rectangle stays empty and the height is 0.
    QRect shown;
    for (int i = 0; i < std::min(maxViewNum(), itemCount()); ++i)
        shown |= element(i)->geometry();
    hint.setHeight(shown.height());
    return hint;
}

bool KTilboGalleryView::isElementVisible(int index) const
{
    // A hidden view has an empty visible region, so none of its cells count as visible.
    const KGalleryViewItem *cell = element(index);
    return cell && mapToViewRect(cell->geometry()).intersects(visibleRegion().boundingRect());
}

void KTilboGalleryView::onIndexHovered(int index)
{
    setCursor(index == -1 ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void KTilboGalleryView::onViewPortChanged()
{
    if (sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
        return;
    // A size hint without a height is negative and must not become a fixed height.
    if (const int height = sizeHint().height(); height >= 0)
        setFixedHeight(height);
}

void KTilboGalleryView::wheelEvent(QWheelEvent *event)
{
    // Past the gallery's own scrolling, so that the event reaches the scroll area around it.
    QWidget::wheelEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

#include "moc_ktilbogalleryview.cpp"
