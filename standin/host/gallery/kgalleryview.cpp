#include "hullkit/kgalleryview.h"

#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerymodelabstractitem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {
constexpr int PreferredColumns = 2;
constexpr qreal BackgroundRadius = 4;
} // namespace

KGalleryView::KGalleryView(KGalleryAbstractModel *model, ViewType type, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_type(type)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (model) {
        connect(model, &KGalleryAbstractModel::elementsChanged, this, &KGalleryView::invalidateLayout);
        connect(model, &KGalleryAbstractModel::repaintNeeded, this, &KGalleryView::repaintCell);
        connect(model, &QObject::destroyed, this, &KGalleryView::invalidateLayout);
    }
    invalidateLayout();
}

KGalleryAbstractModel *KGalleryView::model() const
{
    return m_model;
}

int KGalleryView::itemCount() const
{
    return m_model ? m_model->count() : 0;
}

KGalleryViewItem *KGalleryView::element(int index) const
{
    if (index < 0 || index >= itemCount())
        return nullptr;
    while (std::ssize(m_cells) <= index)
        m_cells.emplace_back(const_cast<KGalleryView *>(this), int(m_cells.size()));
    return &m_cells[index];
}

int KGalleryView::indexAt(const QPoint &pos) const
{
    const auto row = firstRowFrom(pos.y() + m_scrollOffset);
    if (row == m_rows.cend() || !rect().contains(pos))
        return -1;
    for (int i = row->first; i < row->end; ++i) {
        if (cellRect(i).contains(pos))
            return i;
    }
    return -1;
}

QRect KGalleryView::mapToViewRect(const QRect &rect) const
{
    return rect.translated(0, -m_scrollOffset);
}

void KGalleryView::setColumnNum(int columns)
{
    m_columnNum = columns;
    invalidateLayout();
}

void KGalleryView::setMaxViewNum(int count)
{
    m_maxViewNum = count;
    invalidateLayout();
}

void KGalleryView::setUnExtendItemMargins(const QMargins &margins)
{
    m_margins = margins;
    invalidateLayout();
}

void KGalleryView::renderWidgets()
{
    m_renderPending = false;
    setScrollOffset(m_scrollOffset);
    updateGeometry();
    update();
    emit viewPortChanged();
}

void KGalleryView::scrollByRows(int rows)
{
    const auto top = firstRowFrom(m_scrollOffset);
    if (top == m_rows.cend())
        return;
    const auto target = std::clamp<std::ptrdiff_t>(top - m_rows.cbegin() + rows, 0, std::ssize(m_rows) - 1);
    setScrollOffset(m_rows[target].top - m_margins.top());
}

QSize KGalleryView::sizeHint() const
{
    int width = m_margins.left() - m_margins.right();
    if (const KGalleryViewItem *cell = element(0)) {
        const int columns = m_columnNum > 0 ? m_columnNum : PreferredColumns;
        width += columns * cell->geometry().width() + (columns - 1) * cell->hSpace();
    }
    return {width, contentHeight()};
}

void KGalleryView::invalidateLayout()
{
    m_layoutValid = false;
    if (std::exchange(m_renderPending, true))
        return;
    const auto render = [this] {
        if (m_renderPending)
            renderWidgets();
    };
    QMetaObject::invokeMethod(this, render, Qt::QueuedConnection);
}

void KGalleryView::ensureLayout() const
{
    // A hidden widget hears of its new size only when it is shown, hence the look at the width.
    if (m_layoutValid && m_layoutWidth == width())
        return;
    m_layoutValid = true;
    m_layoutWidth = width();
    m_rows.clear();
    for (KGalleryViewItem &cell : m_cells)
        cell.m_geometry = {};

    const int count = shownCount();
    int rowGap = 0;
    for (int i = 0; i < count; ++i)
        rowGap = std::max(rowGap, m_model->element(i)->vSpace());

    int x = 0;
    for (int i = 0; i < count; ++i) {
        const KGalleryModelAbstractItem *item = m_model->element(i);
        const QSize size = item->sizeHintFor(m_type);
        const bool startsRow = m_rows.empty()
                               || (m_columnNum > 0 ? i - m_rows.back().first == m_columnNum
                                                   : x + size.width() > width() + m_margins.right());
        if (startsRow) {
            const int top = m_rows.empty() ? m_margins.top() : m_rows.back().bottom + rowGap;
            m_rows.push_back({.first = i, .end = i, .top = top, .bottom = top});
            x = m_margins.left();
        }
        Row &row = m_rows.back();
        row.end = i + 1;
        row.bottom = std::max(row.bottom, row.top + size.height());
        element(i)->m_geometry = QStyle::visualRect(layoutDirection(), rect(), QRect(QPoint(x, row.top), size));
        x += size.width() + item->hSpace();
    }
}

int KGalleryView::shownCount() const
{
    return m_maxViewNum < 0 ? itemCount() : std::min(m_maxViewNum, itemCount());
}

int KGalleryView::contentHeight() const
{
    ensureLayout();
    return m_rows.empty() ? 0 : m_rows.back().bottom - m_margins.bottom();
}

std::vector<KGalleryView::Row>::const_iterator KGalleryView::firstRowFrom(int contentY) const
{
    ensureLayout();
    return std::ranges::upper_bound(m_rows, contentY, {}, &Row::bottom);
}

QRect KGalleryView::cellRect(int index) const
{
    const KGalleryViewItem *cell = element(index);
    return cell ? mapToViewRect(cell->geometry()) : QRect();
}

void KGalleryView::setScrollOffset(int offset)
{
    offset = std::clamp(offset, 0, std::max(0, contentHeight() - height()));
    if (std::exchange(m_scrollOffset, offset) != offset)
        update();
}

void KGalleryView::repaintCell(int index)
{
    // Everything is painted after the layout that is due, and an item that changes while it prepares is about to be.
    if (m_renderPending || (index >= 0 && index == m_preparingIndex))
        return;
    update(index < 0 ? rect() : cellRect(index));
}

bool KGalleryView::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        invalidateLayout();
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);

    showToolTip(static_cast<QHelpEvent *>(event)->globalPos());
    return true;
}

void KGalleryView::showToolTip(const QPoint &globalPos)
{
    const int index = m_model ? m_model->getHoveredIndex() : -1;
    if (index < 0)
        return;

    const QRect cell = cellRect(index);
    if (m_model->hasCustomTooltip())
        m_model->showTooltip(QRect(mapToGlobal(cell.topLeft()), cell.size()));
    else
        QToolTip::showText(globalPos, m_model->element(index)->toolTip(), this, cell);
}

void KGalleryView::paintEvent(QPaintEvent *event)
{
    std::vector<int> exposed;
    const QRect area = event->rect().translated(0, m_scrollOffset);
    for (auto row = firstRowFrom(area.top()); row != m_rows.cend() && row->top <= area.bottom(); ++row) {
        for (int i = row->first; i < row->end; ++i) {
            if (event->region().intersects(cellRect(i)))
                exposed.push_back(i);
        }
    }

    QPainter painter(this);
    for (const int index : exposed)
        paintCell(painter, index);
    followContentUnderPointer();
}

void KGalleryView::paintCell(QPainter &painter, int index)
{
    KGalleryModelAbstractItem *item = m_model->element(index);
    if (!item)
        return;

    const QRect cell = cellRect(index);
    painter.save();
    {
        const QScopedValueRollback preparing(m_preparingIndex, index);
        item->prepareDrawItem(painter, cell, m_type);
    }
    if (const QColor background = m_model->itemBackColor(item, m_type); background.alpha() > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(cell, BackgroundRadius, BackgroundRadius);
        painter.restore();
    }
    item->drawItem(painter, cell, m_type);
    painter.restore();
}

// Scrolling and new items move the cells under a resting pointer, and no mouse event says so.
void KGalleryView::followContentUnderPointer()
{
    if (!m_pointer || indexAt(mapFromGlobal(*m_pointer)) == (m_model ? m_model->getHoveredIndex() : -1))
        return;
    const auto follow = [this] {
        if (m_pointer)
            trackPointer(mapFromGlobal(*m_pointer));
    };
    QMetaObject::invokeMethod(this, follow, Qt::QueuedConnection);
}

void KGalleryView::resizeEvent(QResizeEvent *event)
{
    if (event->size().width() != event->oldSize().width())
        invalidateLayout();
    else if (m_scrollOffset > 0)
        setScrollOffset(m_scrollOffset);
}

void KGalleryView::hideEvent(QHideEvent *)
{
    m_pressedIndex.reset();
    endHover();
}

void KGalleryView::leaveEvent(QEvent *)
{
    endHover();
}

void KGalleryView::focusOutEvent(QFocusEvent *)
{
    if (!m_pointer)
        endHover();
}

void KGalleryView::endHover()
{
    m_pointer.reset();
    if (m_model)
        m_model->setHoveredIndex(-1);
}

void KGalleryView::trackPointer(const QPoint &pos)
{
    if (!m_model)
        return;

    m_pointer = mapToGlobal(pos);
    const int index = indexAt(pos);
    if (index != m_model->getHoveredIndex()) {
        m_onSubIcon = false;
        m_model->setHoveredIndex(index);
    }
    KGalleryModelAbstractItem *item = m_model->element(index);
    if (!item)
        return;

    const bool hit = item->hitTestSubIcon(cellRect(index).topLeft(), pos);
    const bool wasHit = std::exchange(m_onSubIcon, hit);
    if (hit ? item->hoveredOnSubIcon() : !wasHit)
        return;
    item->setHoveredOnSubIcon(hit);
    if (m_model->hasCustomTooltip())
        m_model->hideTooltip();
}

void KGalleryView::mouseMoveEvent(QMouseEvent *event)
{
    trackPointer(event->pos());
}

void KGalleryView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    trackPointer(event->pos());
    m_pressedIndex = indexAt(event->pos());
    update(cellRect(*m_pressedIndex));
}

void KGalleryView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedIndex) {
        event->ignore();
        return;
    }
    const int pressed = *std::exchange(m_pressedIndex, std::nullopt);
    update(cellRect(pressed));
    trackPointer(event->pos());
    if (m_model && indexAt(event->pos()) == pressed)
        m_model->clickIndex(pressed);
}

void KGalleryView::wheelEvent(QWheelEvent *event)
{
    const int before = m_scrollOffset;
    if (const int delta = event->angleDelta().y())
        scrollByRows(delta < 0 ? 1 : -1);
    event->setAccepted(m_scrollOffset != before);
}

void KGalleryView::keyPressEvent(QKeyEvent *event)
{
    const int hovered = m_model ? m_model->getHoveredIndex() : -1;
    const int key = event->key();
    if (hovered >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        m_model->clickIndex(hovered);
        return;
    }

    const int target = shownCount() > 0 ? neighbour(hovered >= 0 ? hovered : m_model->currentIndex(), key) : -1;
    if (target >= 0)
        hoverByKey(target);
    else
        QWidget::keyPressEvent(event);
}

// The cell that the key leads to, or -1 for a key that does not move.
int KGalleryView::neighbour(int index, int key) const
{
    ensureLayout();
    const int columns = m_rows.front().end;
    const int forward = isRightToLeft() ? -1 : 1;
    const int last = shownCount() - 1;
    const auto step = [&](int by) { return index < 0 ? 0 : index + by < 0 ? index : std::min(index + by, last); };
    switch (key) {
    case Qt::Key_Left:
        return step(-forward);
    case Qt::Key_Right:
        return step(forward);
    case Qt::Key_Up:
        return step(-columns);
    case Qt::Key_Down:
        return step(columns);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return -1;
    }
}

void KGalleryView::hoverByKey(int index)
{
    m_pointer.reset();
    m_model->setHoveredIndex(index);

    const QRect content = element(index)->geometry();
    setScrollOffset(std::min(content.top(), std::max(m_scrollOffset, content.bottom() + 1 - height())));
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(ancestor);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(this))
            continue;
        const QPoint center = mapTo(area->widget(), cellRect(index).center());
        area->ensureVisible(center.x(), center.y(), 0, content.height() / 2 + 1);
        break;
    }
}

#include "hullkit/moc_kgalleryview.cpp"
