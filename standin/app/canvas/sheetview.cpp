/*
 * Draws a sheet's cells and headers and turns mouse and keys into cell selections and edits. The
 * selection lives in the document; the view adds m_anchor, the fixed corner of a drag, and
 * m_editedCell, the cell under the one line editor. Input reaches selectCell() or beginEdit(), and
 * finishEdit() writes the text back in a transaction, while closeEditor() drops it. Ranges of
 * cells go through pageRect() and mapFromPage() to reach the viewport, and cellAt() leads back.
 */
#include "standin/app/canvas/sheetview.h"

#include "standin/host/document/document.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace standin {
namespace {

constexpr QMargins Headers(40, 24, 0, 0);
constexpr QSize MinCellCount(26, 100);
constexpr int CellPadding = 6;

// Counts in letters without a zero, hence the - 1: column 25 is Z, and column 27 gives B after
// columnName(0), so AB.
QString columnName(int column)
{
    const QString last = QChar('A' + column % 26);
    return column < 26 ? last : columnName(column / 26 - 1) + last;
}

QRect pageRect(const QRect &range)
{
    return {range.x() * CellSize.width(), range.y() * CellSize.height(), range.width() * CellSize.width(),
            range.height() * CellSize.height()};
}

// Works in any direction: from (3, 5) to (1, 2) the range covers columns 1 to 3 and rows 2 to 5.
QRect rangeBetween(const QPoint &a, const QPoint &b)
{
    return QRect(a, a).united(QRect(b, b));
}

// Rows may differ in length, so the longest sets the width.
QRect filledCells(const Cells &cells)
{
    int columns = 0;
    for (const QStringList &row : cells)
        columns = std::max(columns, row.size());
    return {0, 0, columns, cells.size()};
}

} // namespace

SheetView::SheetView(Document *document, QWidget *parent)
    : DocumentView(document, parent)
    , m_editor(new QLineEdit(viewport()))
{
    m_editor->setObjectName("cellEditor");
    m_editor->hide();
    // Moving to another widget commits the edit. When the whole application loses focus, the new
    // widget is null and the editor stays open.
    connect(qApp, &QApplication::focusChanged, this, [this](const QWidget *from, const QWidget *to) {
        if (from == m_editor && to)
            finishEdit();
    });
    connect(this, &DocumentView::layoutChanged, m_editor, [this] {
        if (m_editedCell)
            m_editor->setGeometry(mapFromCells({*m_editedCell, *m_editedCell}));
    });
    // What was typed must not land on another sheet.
    connect(document, &Document::selectionChanged, this, &SheetView::closeEditor);
}

SheetView::~SheetView()
{
    // The focus still moves while the base is being destroyed.
    qApp->disconnect(this);
}

// Each dimension takes the largest of the filled cells, MinCellCount, the shapes plus one more
// cell, and the viewport.
QSize SheetView::pageSize() const
{
    const QSize cells = filledCells(document()->currentPage().cells).size().expandedTo(MinCellCount);
    return pageRect({{}, cells}).size().expandedTo(shapesExtent() + CellSize).expandedTo(viewport()->size());
}

QMargins SheetView::headerMargins() const
{
    return Headers;
}

void SheetView::paintPage(QPainter &painter)
{
    painter.fillRect(viewport()->rect(), tokenColor("qn-color-background-bottom"));
    const QRect range = visibleCells();
    const QColor grid = tokenColor("qn-color-line-light");
    for (int column = range.left(); column <= range.right(); ++column)
        painter.fillRect(mapFromCells({column, 0, 1, 1}).right(), 0, 1, viewport()->height(), grid);
    for (int row = range.top(); row <= range.bottom(); ++row)
        painter.fillRect(0, mapFromCells({0, row, 1, 1}).bottom(), viewport()->width(), 1, grid);

    const Page &page = document()->currentPage();
    painter.setPen(tokenColor("qn-color-text-primary"));
    for (int row = range.top(); row <= range.bottom(); ++row) {
        for (int column = range.left(); column <= range.right(); ++column) {
            const QString text = page.cell(row, column);
            if (text.isEmpty())
                continue;
            bool isNumber = false;
            // Just the flag matters: 12.5 goes to the right, 12 kg to the left. AlignAbsolute
            // keeps those sides in a right-to-left layout.
            text.toDouble(&isNumber);
            const QRect rect = mapFromCells({column, row, 1, 1}).adjusted(CellPadding, 0, -CellPadding, 0);
            painter.drawText(rect, Qt::AlignVCenter | Qt::AlignAbsolute | (isNumber ? Qt::AlignRight : Qt::AlignLeft),
                             fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
        }
    }

    if (const QRect selected = selectedCells(); !selected.isEmpty()) {
        const QRect rect = mapFromCells(selected);
        const QColor accent = tokenColor("qn-color-accent");
        drawPanel(&painter, rect, 0, tokenColor("qn-color-state-selected"), accent);
        // Thickens the outline by a pixel at the left and top.
        drawPanel(&painter, rect.adjusted(-1, -1, 0, 0), 0, {}, accent);
    }
}

void SheetView::paintHeaders(QPainter &painter)
{
    const QColor background = tokenColor("qn-color-background-base");
    const QColor line = tokenColor("qn-color-line-regular");
    const auto paintHeader = [&](const QRect &rect, const QString &text, bool selected) {
        painter.fillRect(rect, background);
        painter.setPen(line);
        painter.drawPolyline(QPolygon({rect.topRight(), rect.bottomRight(), rect.bottomLeft()}));
        painter.setPen(tokenColor(selected ? "qn-color-text-accent" : "qn-color-text-tertiary"));
        painter.drawText(rect, Qt::AlignCenter, text);
    };

    const QRect range = visibleCells();
    // Without selected cells this is a null rectangle, from 0 to -1, so no header counts as
    // selected.
    const QRect selected = selectedCells();
    for (int column = range.left(); column <= range.right(); ++column) {
        const QRect cell = mapFromCells({column, 0, 1, 1});
        paintHeader({cell.left(), 0, cell.width(), Headers.top()}, columnName(column),
                    column >= selected.left() && column <= selected.right());
    }
    for (int row = range.top(); row <= range.bottom(); ++row) {
        const QRect cell = mapFromCells({0, row, 1, 1});
        paintHeader({0, cell.top(), Headers.left(), cell.height()}, QString::number(row + 1),
                    row >= selected.top() && row <= selected.bottom());
    }
    // Painted last, since the headers of the first visible row and column may reach into the
    // corner when scrolled part way.
    paintHeader({0, 0, Headers.left(), Headers.top()}, {}, false);
}

void SheetView::paintTextBox(QPainter &painter, const QRect &rect, const QString &text)
{
    drawPanel(&painter, rect, 6, tokenColor("qn-color-background-base"), tokenColor("qn-color-line-regular"));
    painter.setPen(tokenColor("qn-color-text-secondary"));
    painter.drawText(rect.adjusted(16, 4, -16, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void SheetView::pressPage(const QPoint &position)
{
    if (shapeArea().contains(position))
        selectCell(cellAt(position));
}

// The anchor stays put, so a drag can shrink the range or cross to its other side.
void SheetView::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && !selectedCells().isEmpty())
        document()->selectCells(rangeBetween(m_anchor, cellAt(event->pos())));
}

void SheetView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends a double click in place of the second press, so the press is handled here first.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && shapeArea().contains(event->pos()) && !shapeAt(event->pos()))
        beginEdit(document()->currentPage().cell(m_anchor.y(), m_anchor.x()));
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    const QRect selected = selectedCells();
    if (selected.isEmpty())
        return DocumentView::keyPressEvent(event);

    // The editor passes Return and Escape on to here.
    const QPoint cell = selected.topLeft();
    // Moves start from the top left cell of the range and leave one cell selected. Return commits
    // through selectCell(), and Escape closes the editor without writing.
    switch (event->key()) {
    case Qt::Key_Escape:
        return closeEditor();
    case Qt::Key_Left:
        return selectCell(cell - QPoint(1, 0));
    case Qt::Key_Right:
        return selectCell(cell + QPoint(1, 0));
    case Qt::Key_Up:
        return selectCell(cell - QPoint(0, 1));
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return selectCell(cell + QPoint(0, 1));
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return clearSelectedCells();
    case Qt::Key_F2:
        return beginEdit(document()->currentPage().cell(cell.y(), cell.x()));
    }
    // Typing replaces the content, whereas F2 starts from it. Control characters are not printable
    // and go to the base.
    if (!event->text().isEmpty() && event->text().front().isPrint())
        return beginEdit(event->text());
    DocumentView::keyPressEvent(event);
}

QPoint SheetView::cellAt(const QPoint &position) const
{
    const QPoint point = mapToPage(position);
    return {std::max(0, point.x() / CellSize.width()), std::max(0, point.y() / CellSize.height())};
}

// Both corners are included, so cells that are cut off at the edges count too.
QRect SheetView::visibleCells() const
{
    return {cellAt(shapeArea().topLeft()), cellAt(shapeArea().bottomRight())};
}

// Empty while shapes are selected, which turns off the cell highlight, dragging and the cell keys.
QRect SheetView::selectedCells() const
{
    const Selection &selection = document()->selection();
    return selection.shapeIds.isEmpty() ? selection.cells : QRect();
}

QRect SheetView::mapFromCells(const QRect &range) const
{
    return mapFromPage(pageRect(range));
}

void SheetView::selectCell(const QPoint &cell)
{
    // Must come before the selection changes, as selectionChanged closes the editor and the text
    // would be lost.
    finishEdit();
    // Left or Up from the first column or row stays there.
    m_anchor = {std::max(0, cell.x()), std::max(0, cell.y())};
    document()->selectCells({m_anchor, m_anchor});
    reveal(pageRect({m_anchor, m_anchor}));
}

void SheetView::clearSelectedCells()
{
    // Limited to the filled part: ten selected rows on a sheet with three write at most three, and
    // a selection outside it starts no transaction.
    const QRect range = selectedCells() & filledCells(document()->currentPage().cells);
    if (range.isEmpty())
        return;
    const Cells blanks(range.height(), QVector<QString>(range.width()).toList());
    document()->transact(tr("Clear Cells"), [&] { return document()->setCells(range.topLeft(), blanks); });
}

void SheetView::beginEdit(const QString &text)
{
    if (document()->mode().readOnly)
        return;
    m_editedCell = selectedCells().topLeft();
    m_editor->setGeometry(mapFromCells({*m_editedCell, *m_editedCell}));
    m_editor->setText(text);
    m_editor->show();
    m_editor->setFocus();
}

void SheetView::finishEdit()
{
    // closeEditor() resets m_editedCell, so the cell is copied first; the text stays in the hidden
    // editor. Unchanged text makes no transaction.
    const std::optional<QPoint> cell = m_editedCell;
    if (!cell)
        return;
    closeEditor();
    if (m_editor->text() != document()->currentPage().cell(cell->y(), cell->x()))
        document()->transact(tr("Edit Cell"), [&] { return document()->setCells(*cell, {{m_editor->text()}}); });
}

void SheetView::closeEditor()
{
    // Comes first because setFocus() makes focusChanged call finishEdit(), which would write the
    // text that Escape is to drop.
    m_editedCell.reset();
    // Focus that has already gone elsewhere is left there.
    if (m_editor->hasFocus())
        setFocus();
    m_editor->hide();
}

} // namespace standin

#include "moc_sheetview.cpp"
