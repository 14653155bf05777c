/*
 * Fits gallery items to the width of the view. A resize, a show, a new size range or a new column
 * floor starts a fit, which chooses a column count, shares the width among the columns and derives
 * the height from the base shape. The result is stored and handed to the items and their cells.
 */
#include "widgets/gallery/ktilboresizeablegalleryview.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kgalleryabstractmodel.h"
#include "widgets/gallery/ktilbogalleryitem.h"

#include <algorithm>

namespace {
constexpr int DefaultItemSpacing = 12;
}

KTilboResizeableGalleryView::KTilboResizeableGalleryView(KGalleryAbstractModel *model, QWidget *parent)
    : KTilboGalleryView(model, parent)
{}

void KTilboResizeableGalleryView::setItemSizeRange(const QSize &baseSize, const QSize &limitSize)
{
    if (baseSize == m_baseSize && limitSize == m_limitSize)
        return;
    m_baseSize = baseSize;
    m_limitSize = limitSize;
    updateItemSize();
    renderWidgets();
}

void KTilboResizeableGalleryView::setMaxColumns(int columns)
{
    // Zero and negative values are ignored, so a floor once set can be changed but not removed.
    if (columns <= 0)
        return;
    m_columnFloor = columns;
    updateItemSize();
}

int KTilboResizeableGalleryView::columnCount()
{
    if (m_columnCount < 0)
        updateItemSize();
    return m_columnCount;
}

QSize KTilboResizeableGalleryView::itemSize()
{
    if (m_fittedSize.isNull())
        updateItemSize();
    return m_fittedSize;
}

void KTilboResizeableGalleryView::updateItemSize()
{
    const std::optional<QSize> size = fittedItemSize();
    // Without a usable size range or a model, the previous fit stays in force.
    if (!size || size->isNull() || !model())
        return;

    // Stored before the loop, because setSizeHint() emits changed() and a receiver may ask for
    // itemSize().
    m_fittedSize = *size;
    for (int i = 0; i < itemCount(); ++i) {
        if (auto *item = qobject_cast<KTilboGalleryItem *>(model()->element(i))) {
            item->setSizeHint(*size);
            item->setExtraHeight(m_extraHeight);
        }
        // Cells whose items are of another class are resized as well, although those items get no
        // hint.
        element(i)->setGeometry(QRect(QPoint(), *size));
    }
}

void KTilboResizeableGalleryView::resizeEvent(QResizeEvent *event)
{
    // Fitted first, so that the base class handles the event with the items at their new size.
    updateItemSize();
    KTilboGalleryView::resizeEvent(event);
}

void KTilboResizeableGalleryView::showEvent(QShowEvent *event)
{
    updateItemSize();
    KTilboGalleryView::showEvent(event);
}

int KTilboResizeableGalleryView::itemSpacing() const
{
    const KGalleryViewItem *first = element(0);
    return first ? first->hSpace() : dp(DefaultItemSpacing);
}

int KTilboResizeableGalleryView::usableWidth() const
{
    return width() - unExtendItemMargins().left() + unExtendItemMargins().right();
}

// With fit, any pixel left over asks for one more, narrower, column; without, only room for a whole item does.
int KTilboResizeableGalleryView::columnsFor(const QSize &size, bool fit) const
{
    const int spacing = itemSpacing();
    const int columns = usableWidth() / (size.width() + spacing);
    // The division above counts a gap after the last column as well. For a width of 660, items of
    // 100 and gaps of 12 it gives 5, but the rest is 112, so a sixth item fits.
    const int rest = usableWidth() - columns * size.width() - (columns - 1) * spacing;
    return rest >= (fit ? 1 : size.width()) ? columns + 1 : columns;
}

std::optional<QSize> KTilboResizeableGalleryView::fittedItemSize()
{
    // Either size having a side of zero or less, as when unset, rules out a fit.
    if (m_baseSize.isEmpty() || m_limitSize.isEmpty())
        return std::nullopt;

    // Take 640 pixels, gaps of 12, a base of 100 by 50 and a limit of 200 by 100. The limit asks
    // for 4 columns and the base allows 5, so 4 are used. Each is (640 - 36) / 4 = 151 wide and 75
    // high, before the extra height.
    const int columns = std::max(std::min(columnsFor(m_limitSize, true), columnsFor(m_baseSize, false)), m_columnFloor);
    if (columns <= 0)
        return m_baseSize + QSize(0, m_extraHeight);

    const int width = (usableWidth() - (columns - 1) * itemSpacing()) / columns;
    const float ratio = float(m_baseSize.height()) / float(m_baseSize.width());
    const int height = int(ratio * float(width));
    if (width > 0 || height > 0)
        m_columnCount = columns;
    return QSize(width, height + m_extraHeight);
}

#include "moc_ktilboresizeablegalleryview.cpp"
