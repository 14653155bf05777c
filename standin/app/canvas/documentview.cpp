/*
 * Maps, paints and hit-tests the current page of a document in a scrollable viewport, while
 * subclasses supply the page's size and background. Positions go through pageTransform(), which
 * combines the size stored by refresh() with the scroll bar values, so that painting and clicks
 * agree. The mouse and key handlers change the document, whose signals lead back to refresh() or
 * onSelectionChanged(). The document is not owned and must not be null.
 */
#include "standin/app/canvas/documentview.h"

#include "standin/app/canvas/paperview.h"
#include "standin/app/canvas/sheetview.h"
#include "standin/host/document/document.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace standin {
namespace {

constexpr int CachedPictures = 48;
constexpr int ScrollStep = 26;
constexpr int HandleSize = 8;

void paintSelectionFrame(QPainter &painter, const QRect &rect)
{
    const QColor accent = tokenColor("qn-color-accent");
    const QRect frame = rect.adjusted(-1, -1, 1, 1);
    drawPanel(&painter, rect, 0, {}, accent);
    drawPanel(&painter, frame, 0, {}, accent);
    for (const QPoint &corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        QRect handle(0, 0, HandleSize, HandleSize);
        handle.moveCenter(corner);
        drawPanel(&painter, handle, HandleSize / 2.0, Qt::white, accent);
    }
}

/// Scrolls by as little as brings the span into the visible one, its start first.
void scrollToSpan(QScrollBar *bar, int start, int end, int visibleStart, int visibleEnd)
{
    // With 0 to 100 visible, a span of 80 to 130 scrolls by min(80, 30) = 30, and one of 20 to 170
    // by min(20, 70) = 20, which puts its start at the edge.
    bar->setValue(bar->value() + std::min(start - visibleStart, std::max(0, end - visibleEnd)));
}

} // namespace

DocumentView *DocumentView::create(Document *document, QWidget *parent)
{
    if (document->app() == AppKind::Spreadsheet)
        return new SheetView(document, parent);
    return new PaperView(document, parent);
}

// Does not call refresh(), because pageSize() is still pure virtual during this constructor; the
// first resize event sets the page size and the scroll ranges.
DocumentView::DocumentView(Document *document, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_document(document)
    , m_shownPage(document->selection().page)
    , m_pictures(CachedPictures)
{
    setObjectName("documentView");
    setFrameShape(QFrame::NoFrame);
    // A document's direction is its own, whatever that of the interface.
    setLayoutDirection(Qt::LeftToRight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setCornerWidget(new QWidget);
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setSingleStep(ScrollStep);
    connect(document, &Document::changed, this, &DocumentView::refresh);
    connect(document, &Document::selectionChanged, this, &DocumentView::onSelectionChanged);
}

QRect DocumentView::mapFromPage(const QRect &rect) const
{
    return pageTransform().mapRect(rect);
}

QPoint DocumentView::mapToPage(const QPoint &point) const
{
    return pageTransform().inverted().map(point);
}

QSize DocumentView::shapesExtent() const
{
    QSize extent(0, 0);
    for (const Shape &shape : m_document->currentPage().shapes)
        extent = extent.expandedTo({shape.geometry.right(), shape.geometry.bottom()});
    return extent;
}

void DocumentView::reveal(const QRect &rect)
{
    const QRect wanted = mapFromPage(rect);
    const QRect visible = shapeArea();
    scrollToSpan(horizontalScrollBar(), wanted.left(), wanted.right(), visible.left(), visible.right());
    scrollToSpan(verticalScrollBar(), wanted.top(), wanted.bottom(), visible.top(), visible.bottom());
}

void DocumentView::pressPage(const QPoint &)
{
    m_document->selectShapes({});
}

const Shape *DocumentView::shapeAt(const QPoint &position) const
{
    if (!shapeArea().contains(position))
        return nullptr;
    const QVector<Shape> &shapes = m_document->currentPage().shapes;
    // Searches backwards because paintEvent() draws the shapes in list order, so the last match is
    // the one seen on top.
    const auto found = std::find_if(shapes.rbegin(), shapes.rend(), [point = mapToPage(position)](const Shape &shape) {
        return shape.geometry.contains(point);
    });
    return found == shapes.rend() ? nullptr : &*found;
}

void DocumentView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setLayoutDirection(layoutDirection());
    paintPage(painter);
    const QTransform transform = pageTransform();
    for (const Shape &shape : m_document->currentPage().shapes) {
        if (const QRect rect = transform.mapRect(shape.geometry); rect.intersects(event->rect()))
            paintShape(painter, rect, shape);
    }
    for (const int id : m_document->selection().shapeIds) {
        if (const Shape *shape = m_document->shape(id))
            paintSelectionFrame(painter, transform.mapRect(shape->geometry));
    }
    // Comes last so that the headers cover shapes and selection frames scrolled beneath them.
    paintHeaders(painter);
}

void DocumentView::resizeEvent(QResizeEvent *)
{
    refresh();
}

void DocumentView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Shape *shape = shapeAt(event->pos());
    if (!shape)
        return pressPage(event->pos());

    // Ctrl toggles: with 3 and 5 selected, a click on 5 leaves 3, and one on 7 gives 3, 5 and 7.
    // Without Ctrl the list starts empty, so the clicked shape is selected alone.
    QVector<int> ids = event->modifiers() & Qt::ControlModifier ? m_document->selection().shapeIds : QVector<int>();
    if (!ids.removeOne(shape->id))
        ids.append(shape->id);
    m_document->selectShapes(ids);
}

void DocumentView::keyPressEvent(QKeyEvent *event)
{
    const QVector<int> ids = m_document->selection().shapeIds;
    if (ids.isEmpty() || (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace))
        return QAbstractScrollArea::keyPressEvent(event);
    m_document->transact(
        tr("Delete"), [&] { return std::ranges::all_of(ids, [this](int id) { return m_document->removeShape(id); }); });
}

void DocumentView::scrollContentsBy(int, int)
{
    viewport()->update();
    emit layoutChanged();
}

QTransform DocumentView::pageTransform() const
{
    const QRect area = shapeArea();
    const qreal scale = zoom();
    // A page that is smaller than the view lies in its middle.
    const QSize spare = ((area.size() - m_pageSize * scale) / 2).expandedTo({pagePadding(), pagePadding()});
    // Points are scaled first, then moved. In an area 1000 wide with a padding of 20, a scaled
    // page of 600 starts at 200; one of 1200 gives -100, raised to 20 before the scroll value is
    // subtracted.
    return QTransform::fromTranslate(area.left() + spare.width() - horizontalScrollBar()->value(),
                                     area.top() + spare.height() - verticalScrollBar()->value())
        .scale(scale, scale);
}

void DocumentView::refresh()
{
    // Stored before the ranges are set, because setRange() can move a bar's value and so reach
    // scrollContentsBy(), whose listeners may map positions.
    m_pageSize = pageSize();
    const QSize visible = shapeArea().size();
    // A scaled page of 1200 with 20 of padding on both sides hides 240 when 1000 is visible.
    // Scrolled that far, it ends at 20 - 240 + 1200 = 980, leaving the padding in view.
    const QSize hidden = m_pageSize * zoom() + QSize(2, 2) * pagePadding() - visible;
    horizontalScrollBar()->setRange(0, std::max(0, hidden.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
    verticalScrollBar()->setPageStep(visible.height());
    viewport()->update();
    emit layoutChanged();
}

void DocumentView::onSelectionChanged()
{
    if (const int page = m_document->selection().page; std::exchange(m_shownPage, page) != page) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    // Must precede reveal(), which maps with the stored page size and can scroll no further than
    // the current ranges allow.
    refresh();
    if (const Shape *shape = m_document->selectedShape())
        reveal(shape->geometry.adjusted(-HandleSize, -HandleSize, HandleSize, HandleSize));
}

void DocumentView::paintShape(QPainter &painter, const QRect &rect, const Shape &shape)
{
    if (!shape.chart)
        return paintTextBox(painter, rect, shape.text);
    // The cache owns the pictures and counts each as 1, so it keeps at most 48 and drops the least
    // recently used, which is made anew when its shape is next painted.
    if (!m_pictures.contains(shape.id))
        m_pictures.insert(shape.id, new ChartPicture);
    m_pictures[shape.id]->paint(painter, rect, *shape.chart);
    if (shape.serviceOptions.value("border").toBool())
        drawPanel(&painter, rect, 0, {}, shape.chart->look.text);
}

} // namespace standin

#include "moc_documentview.cpp"
