/*
 * Holds the content of the host window, changes it, and lets changes be taken back. An edit checks
 * that the document can be edited, describes itself as before and after states, and goes through
 * perform(), which applies them and hands them to record(). From there they land in the preview,
 * the innermost transaction or the undo stack, and replay() runs them in either direction through
 * the same apply(). Shapes are found by id through m_locations, which has to follow insertions and
 * removals. Selection changes are announced at once, other changes through a zero timer that
 * merges them.
 */
#include "standin/host/document/document.h"

#include "standin/charts/samples.h"
#include "standin/host/document/celldata.h"

#include <QPointer>

#include <algorithm>

namespace standin {
namespace {

QPointer<Document> s_active;

// One page is needed even when nothing is open, because currentPage() looks a page up without
// asking isOpen().
Content emptyContent(AppKind app)
{
    Content content;
    content.app = app;
    content.pages.resize(1);
    return content;
}

/// On a slide, the middle, a little off the shapes that are there already; elsewhere, below everything.
QRect freeSpot(AppKind app, const Page &page)
{
    constexpr int Gap = 24;
    if (app == AppKind::Presentation) {
        QRect spot(0, 0, 480, 300);
        spot.moveCenter(QRect(QPoint(), SlideSize).center());
        // Shapes step down and right by 24 and start over after four: the offsets are 0, 24, 48,
        // 72, then 0 again for a slide with four shapes.
        const int offset = page.shapes.size() % 4 * Gap;
        return spot.translated(offset, offset);
    }

    const bool isSheet = app == AppKind::Spreadsheet;
    constexpr int MaxRowsAbove = 12;
    // Rows beyond the twelfth do not push the spot further down, so a chart for a long table
    // covers some of its lower rows. With 5 rows and no shapes the top is five cell heights plus
    // 24.
    int bottom = isSheet ? std::min(page.cells.size(), MaxRowsAbove) * CellSize.height() : 2 * TextPageMargin;
    for (const Shape &shape : page.shapes)
        bottom = std::max(bottom, shape.geometry.bottom());
    return isSheet ? QRect(Gap, bottom + Gap, 480, 290)
                   : QRect(TextPageMargin, bottom + Gap, TextPageWidth - 2 * TextPageMargin, 300);
}

} // namespace

/// Changes that were made already when they reach the stack.
class Document::UndoStep : public QUndoCommand
{
public:
    UndoStep(Document *document, Changes changes, const QString &name)
        : QUndoCommand(name)
        , m_document(document)
        , m_changes(std::move(changes))
    {}

    void undo() override { m_document->replay(m_changes, Direction::Backward); }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once, but the changes have been applied by then. That
        // first call just sets the flag; replaying here would insert the same shape a second time.
        if (std::exchange(m_pushed, true))
            m_document->replay(m_changes, Direction::Forward);
    }

private:
    Document *m_document;
    Changes m_changes;
    bool m_pushed = false;
};

Document::Document(QObject *parent)
    : QObject(parent)
    , m_content(emptyContent(AppKind::Spreadsheet))
{
    m_changedTimer.setSingleShot(true);
    connect(&m_changedTimer, &QTimer::timeout, this, [this] {
        if (m_notificationsHeld)
            m_changedWhileHeld = true;
        else
            emit changed();
    });
}

Document::~Document() = default;

Document *Document::active()
{
    return s_active && s_active->isOpen() ? s_active.data() : nullptr;
}

void Document::open(Content content)
{
    close();
    m_content = std::move(content);
    // The highest id has to be known before new ones are given out. Shapes with the ids 0, 7, 0
    // become 8, 7, 9.
    for (const Page &page : std::as_const(m_content.pages)) {
        for (const Shape &shape : page.shapes)
            m_lastShapeId = std::max(m_lastShapeId, shape.id);
    }
    for (int page = 0; page < m_content.pages.size(); ++page) {
        for (Shape &shape : m_content.pages[page].shapes) {
            if (shape.id == 0)
                shape.id = ++m_lastShapeId;
        }
        indexShapes(page, 0);
    }
    // Set before the signals, so that listeners find the document open and active() answers with
    // it.
    m_open = true;
    s_active = this;
    emit opened();
    emit selectionChanged();
    scheduleChanged();
}

void Document::close()
{
    if (!m_open)
        return;
    emit aboutToClose();
    m_open = false;
    // Uncommitted changes are dropped without a replay, since the content they belong to is
    // replaced below.
    m_preview.reset();
    m_transactions.clear();
    m_undoStack.clear();
    m_locations.clear();
    m_lastShapeId = 0;
    m_usedResources.clear();
    m_mode = {};
    m_content = emptyContent(app());
    holdNotifications(false);
    emit selectionChanged();
    scheduleChanged();
}

bool Document::save(const QString &path, QString *error)
{
    if (!m_open || inTransaction()) {
        *error = m_open ? tr("The document is being changed.") : tr("No document is open.");
        return false;
    }
    // Takes the preview's edits back out of the content so that they are not written. They stay
    // out even if saving fails.
    endPreview(false);
    if (!saveContent(m_content, path, error))
        return false;
    m_undoStack.setClean();
    scheduleChanged();
    return true;
}

const Shape *Document::shape(int id) const
{
    const auto location = m_locations.constFind(id);
    return location == m_locations.cend() ? nullptr : &pages().at(location->page).shapes.at(location->index);
}

void Document::setMode(const Mode &mode)
{
    m_mode = mode;
    scheduleChanged();
}

const Shape *Document::selectedShape() const
{
    return selection().shapeIds.size() == 1 ? shape(selection().shapeIds.first()) : nullptr;
}

const Shape *Document::selectedChart(charts::Kind kind) const
{
    const Shape *selected = selectedShape();
    return selected && selected->isChart(kind) ? selected : nullptr;
}

void Document::setCurrentPage(int index)
{
    if (index != selection().page && index >= 0 && index < pages().size())
        setSelection({index, {}, {}});
}

void Document::selectShapes(const QVector<int> &ids)
{
    // Unknown ids and repeats are skipped, and the first known id decides the page. With 4 on page
    // 2, 7 on page 1 and 99 unknown, the list 99, 4, 7, 4 selects just 4 on page 2.
    Selection next{selection().page, {}, {}};
    for (int id : ids) {
        const auto location = m_locations.constFind(id);
        if (location == m_locations.cend())
            continue;
        if (next.shapeIds.isEmpty())
            next.page = location->page;
        if (location->page == next.page && !next.shapeIds.contains(id))
            next.shapeIds.append(id);
    }
    setSelection(next);
}

void Document::selectCells(const QRect &range)
{
    if (app() == AppKind::Spreadsheet && range.left() >= 0 && range.top() >= 0)
        setSelection({selection().page, {}, range});
}

std::optional<charts::ChartData> Document::selectedData() const
{
    // Selected shapes take precedence over cells. Several of them, or a single one without a
    // chart, give nothing.
    if (selection().shapeIds.isEmpty())
        return chartDataFromCells(currentPage(), selection().cells);
    const Shape *selected = selectedShape();
    return selected && selected->chart ? std::optional(selected->chart->data) : std::nullopt;
}

int Document::insertShape(Shape shape)
{
    if (!isEditable() || currentPage().locked)
        return 0;
    // The counter is not turned back by an undo, so an id is not given out twice while the content
    // is open.
    const int id = shape.id = ++m_lastShapeId;
    if (shape.geometry.isEmpty())
        shape.geometry = freeSpot(app(), currentPage());
    const int page = selection().page;
    // The shape is inserted first and selected second; replayed backwards, the selection leaves
    // the shape before it is removed.
    perform({ShapeChange{page, currentPage().shapes.size(), std::nullopt, std::move(shape)},
             SelectionChange{selection(), {page, {id}, {}}}});
    return id;
}

int Document::insertChart(const charts::Chart &chart)
{
    Shape shape;
    shape.chart = chart;
    return insertShape(std::move(shape));
}

charts::Chart Document::newChart(int type, int style) const
{
    charts::Chart chart = charts::sampleChart(type, style);
    chart.look = charts::presetLook(style, theme().accents());
    if (const auto data = selectedData()) {
        chart.data = *data;
        if (const Shape *selected = selectedShape())
            chart.title = selected->chart->title;
        else
            chart.title = data->series.size() == 1 ? data->series.first().name : currentPage().name;
    }
    return chart;
}

bool Document::editShape(int id, const std::function<void(Shape &)> &edit)
{
    const Shape *before = shape(id);
    const Location location = m_locations.value(id);
    if (!before || !isEditable() || pages().at(location.page).locked)
        return false;
    // The function works on a copy, which keeps the before state intact and lets an edit without
    // effect leave no undo step.
    Shape after = *before;
    edit(after);
    // m_locations is keyed by id and not updated when a shape is replaced, so the id has to
    // survive the edit.
    after.id = id;
    if (after != *before) {
        Changes changes;
        changes.emplace_back(ShapeChange{location.page, location.index, *before, std::move(after)});
        perform(std::move(changes));
    }
    return true;
}

bool Document::applyPreset(int id, int style, int type)
{
    const Shape *target = shape(id);
    const charts::ChartType *newType = charts::findChartType(type);
    if (!target || !target->isChart(charts::Kind::Normal) || (type != 0 && !newType))
        return false;
    return editShape(id, [&](Shape &shape) {
        if (newType)
            shape.chart->type = newType->code;
        shape.chart->style = style;
        shape.chart->look = charts::presetLook(style, theme().accents());
        shape.onlineStylePath.clear();
        shape.overridesTheme = false;
    });
}

bool Document::removeShape(int id)
{
    const Shape *removed = shape(id);
    const Location location = m_locations.value(id);
    if (!removed || !isEditable() || pages().at(location.page).locked)
        return false;
    // The selection is emptied before the shape goes, and undo puts the shape back before
    // selecting it again.
    perform({SelectionChange{selection(), {location.page, {}, {}}},
             ShapeChange{location.page, location.index, *removed, std::nullopt}});
    return true;
}

bool Document::setCells(const QPoint &topLeft, const Cells &block)
{
    if (!isEditable() || currentPage().locked || app() != AppKind::Spreadsheet || topLeft.x() < 0 || topLeft.y() < 0)
        return false;
    Cells cells = currentPage().cells;
    // Grows the sheet to hold the block. Two rows of two cells written at column 2, row 3 of an
    // empty sheet make 5 rows; rows 3 and 4 are padded to 4 cells, and the first three stay empty.
    cells.resize(std::max(cells.size(), topLeft.y() + block.size()));
    for (int row = 0; row < block.size(); ++row) {
        QStringList &target = cells[topLeft.y() + row];
        while (target.size() < topLeft.x() + block[row].size())
            target.append(QString());
        std::copy(block[row].begin(), block[row].end(), target.begin() + topLeft.x());
    }
    perform({CellsChange{selection().page, currentPage().cells, cells}});
    return true;
}

bool Document::beginTransaction()
{
    if (!isEditable())
        return false;
    // record() prefers the preview to a transaction, so one left open would swallow the
    // transaction's edits.
    endPreview(false);
    m_transactions.emplace_back();
    scheduleChanged();
    return true;
}

void Document::commitTransaction(const QString &name)
{
    // The transaction is off the list by the time record() runs, so a nested one is appended to
    // its parent and its name is dropped. The outermost one becomes an undo step.
    record(takeTransaction(), name);
}

void Document::rollbackTransaction()
{
    replay(takeTransaction(), Direction::Backward);
}

bool Document::transact(const QString &name, const std::function<bool()> &edits)
{
    if (!beginTransaction())
        return false;
    const bool done = edits();
    if (done)
        commitTransaction(name);
    else
        rollbackTransaction();
    return done;
}

void Document::beginPreview(const QString &name)
{
    endPreview(false);
    if (m_open)
        m_preview = Preview{name, {}};
}

void Document::endPreview(bool keep)
{
    // Taken out first, because record() would otherwise append the changes to the very preview
    // they come from.
    std::optional<Preview> preview = std::exchange(m_preview, std::nullopt);
    if (!preview)
        return;
    if (keep)
        record(std::move(preview->changes), preview->name);
    else
        replay(preview->changes, Direction::Backward);
}

bool Document::canUndo() const
{
    return isEditable() && !inTransaction() && m_undoStack.canUndo();
}

bool Document::canRedo() const
{
    return isEditable() && !inTransaction() && m_undoStack.canRedo();
}

void Document::undo()
{
    // The steps on the stack refer to page and shape indexes, which fit the content only without
    // the preview's edits.
    endPreview(false);
    if (canUndo())
        m_undoStack.undo();
}

void Document::redo()
{
    endPreview(false);
    if (canRedo())
        m_undoStack.redo();
}

void Document::holdNotifications(bool hold)
{
    m_notificationsHeld = hold;
    if (!hold && std::exchange(m_changedWhileHeld, false))
        scheduleChanged();
}

void Document::noteUsedResource(int resourceClass, const QString &id)
{
    if (!m_usedResources[resourceClass].contains(id))
        m_usedResources[resourceClass].append(id);
}

Document::Changes Document::takeTransaction()
{
    if (!inTransaction())
        return {};
    // A preview is newer than the transaction's changes and has to be undone before them.
    endPreview(false);
    Changes changes = std::move(m_transactions.back());
    m_transactions.pop_back();
    return changes;
}

void Document::perform(Changes changes)
{
    // The change is on record before anybody hears of it, since a listener may make the next one.
    const Selection before = selection();
    for (const Change &change : changes)
        apply(change, Direction::Forward);
    record(std::move(changes), tr("Edit"));
    if (selection() != before)
        emit selectionChanged();
}

void Document::record(Changes changes, const QString &name)
{
    scheduleChanged();
    if (changes.empty())
        return;
    Changes *open = m_preview ? &m_preview->changes : inTransaction() ? &m_transactions.back() : nullptr;
    if (open)
        std::move(changes.begin(), changes.end(), std::back_inserter(*open));
    else
        m_undoStack.push(new UndoStep(this, std::move(changes), name));
}

void Document::replay(const Changes &changes, Direction direction)
{
    const Selection before = selection();
    const auto applyOne = [&](const Change &change) { apply(change, direction); };
    // Going back needs the reverse order, as an index in a change fits the list as it stood when
    // that change was made.
    if (direction == Direction::Forward)
        std::for_each(changes.begin(), changes.end(), applyOne);
    else
        std::for_each(changes.rbegin(), changes.rend(), applyOne);
    scheduleChanged();
    if (selection() != before)
        emit selectionChanged();
}

void Document::apply(const Change &change, Direction direction)
{
    const auto target = [direction](const auto &states) -> const auto &
    {
        return direction == Direction::Forward ? states.after : states.before;
    };
    if (const auto *cells = std::get_if<CellsChange>(&change)) {
        m_content.pages[cells->page].cells = target(*cells);
        return;
    }
    if (const auto *selection = std::get_if<SelectionChange>(&change)) {
        m_content.selection = target(*selection);
        return;
    }

    const auto &edit = std::get<ShapeChange>(change);
    QVector<Shape> &shapes = m_content.pages[edit.page].shapes;
    if (edit.before && edit.after) {
        shapes[edit.index] = *target(edit);
        return;
    }
    // One of the two states is missing from here on. An insertion played forward and a removal
    // played backward both find a shape to put in; the other two cases take one out.
    if (target(edit))
        shapes.insert(edit.index, *target(edit));
    else
        m_locations.remove(shapes.takeAt(edit.index).id);
    // Shapes behind the spot have moved by one. Removing index 1 of four gives the former 2 and 3
    // the places 1 and 2.
    indexShapes(edit.page, edit.index);
}

void Document::indexShapes(int page, int from)
{
    const QVector<Shape> &shapes = pages().at(page).shapes;
    for (int index = from; index < shapes.size(); ++index)
        m_locations.insert(shapes[index].id, {page, index});
}

// Plain selecting is not recorded; the history holds a selection where an edit brought a
// SelectionChange along.
void Document::setSelection(Selection selection)
{
    if (selection == m_content.selection)
        return;
    m_content.selection = std::move(selection);
    emit selectionChanged();
}

void Document::scheduleChanged()
{
    if (!m_changedTimer.isActive())
        m_changedTimer.start(0);
}

} // namespace standin

#include "moc_document.cpp"
