#pragma once

#include "standin/host/document/content.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <variant>
#include <vector>

namespace standin {

/// The document of the host's window: its content, selection and undo history.
///
/// The object lasts as long as the session, while contents come and go through open() and close().
/// Every edit belongs to the open preview, else to the open transaction, else it is an undo step of its own.
class Document : public QObject
{
    Q_OBJECT

public:
    enum class View { Normal = 1, SlideSorter = 2, NotesPage = 3 };

    /// How the document is open. None of it is saved.
    struct Mode
    {
        bool readOnly = false;
        bool coEdited = false;
        bool compatibility = false;
        View view = View::Normal;
    };

    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    /// The document of the running host, for the companion modules; null while none is open.
    static Document *active();

    void open(Content content);
    /// Drops the history and whatever is uncommitted, and leaves one empty page.
    void close();
    bool isOpen() const { return m_open; }
    /// Leaves a preview out, and refuses while a transaction is open.
    bool save(const QString &path, QString *error);

    const Content &content() const { return m_content; }
    AppKind app() const { return m_content.app; }
    const Theme &theme() const { return m_content.theme; }
    const QVector<Page> &pages() const { return m_content.pages; }
    const Page &currentPage() const { return pages().at(selection().page); }
    /// Null for an unknown id. Valid until the next edit.
    const Shape *shape(int id) const;
    const Mode &mode() const { return m_mode; }
    void setMode(const Mode &mode);

    const Selection &selection() const { return m_content.selection; }
    /// Null unless exactly one shape is selected.
    const Shape *selectedShape() const;
    /// The same, and null unless it is a chart of that kind.
    const Shape *selectedChart(charts::Kind kind = charts::Kind::Normal) const;
    /// Goes to the page; nothing is selected there.
    void setCurrentPage(int index);
    /// Goes to the page of the first shape. An empty list clears the selection.
    void selectShapes(const QVector<int> &ids);
    void selectCells(const QRect &range);
    /// What a new chart would show: the selected chart's data, or the selected cells (for a single cell, the block
    /// around it). Nothing when there are no numbers.
    std::optional<charts::ChartData> selectedData() const;

    /// Adds the shape to the current page and selects it; without a geometry it goes to a free spot.
    /// Returns its id, or 0 when the document cannot be edited.
    int insertShape(Shape shape);
    int insertChart(const charts::Chart &chart);
    /// A chart of the type in a built-in style, on the selected data or else on sample data.
    charts::Chart newChart(int type, int style = charts::DefaultStyle) const;
    bool editShape(int id, const std::function<void(Shape &)> &edit);
    /// Gives an ordinary chart a built-in style in the theme's colours, and another type unless that is 0.
    bool applyPreset(int id, int style, int type = 0);
    bool removeShape(int id);
    /// Writes a block into the current sheet.
    bool setCells(const QPoint &topLeft, const Cells &block);

    /// Transactions nest. The outermost commit makes one undo step of all edits, unless there were none.
    bool beginTransaction();
    void commitTransaction(const QString &name);
    void rollbackTransaction();
    bool inTransaction() const { return !m_transactions.empty(); }
    /// Runs the edits in a transaction, which is committed when they answer true.
    bool transact(const QString &name, const std::function<bool()> &edits);

    /// Starting a preview, a transaction, an undo or a save drops the preview before it.
    void beginPreview(const QString &name);
    void endPreview(bool keep);
    bool isPreviewing() const { return m_preview.has_value(); }

    /// For the steps' names and the clean state. Undo and redo through the document, which waits for transactions.
    const QUndoStack &undoStack() const { return m_undoStack; }
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

    /// While notifications are held, changed() waits.
    void holdNotifications(bool hold);
    bool notificationsHeld() const { return m_notificationsHeld; }

    /// Ids of the store's resources that were used since the document was opened, by resource class.
    const QMap<int, QStringList> &usedResources() const { return m_usedResources; }
    void noteUsedResource(int resourceClass, const QString &id);

signals:
    void opened();
    void aboutToClose();
    /// The content, the mode or the history changed. Comes from the event loop, once for any number of edits.
    void changed();
    /// Comes at once, also for a change of page.
    void selectionChanged();

private:
    class UndoStep;

    /// A shape's edit; without the first state an insertion, without the second a removal.
    struct ShapeChange
    {
        int page = 0;
        int index = 0;
        std::optional<Shape> before;
        std::optional<Shape> after;
    };
    struct CellsChange
    {
        int page = 0;
        Cells before;
        Cells after;
    };
    struct SelectionChange
    {
        Selection before;
        Selection after;
    };
    using Change = std::variant<ShapeChange, CellsChange, SelectionChange>;
    using Changes = std::vector<Change>;
    enum class Direction { Forward, Backward };

    struct Preview
    {
        QString name;
        Changes changes;
    };
    struct Location
    {
        int page = 0;
        int index = 0;
    };

    bool isEditable() const { return m_open && !m_mode.readOnly; }
    Changes takeTransaction();
    void perform(Changes changes);
    void record(Changes changes, const QString &name);
    void replay(const Changes &changes, Direction direction);
    void apply(const Change &change, Direction direction);
    void indexShapes(int page, int from);
    void setSelection(Selection selection);
    void scheduleChanged();

    Content m_content;
    Mode m_mode;
    bool m_open = false;
    QHash<int, Location> m_locations;
    int m_lastShapeId = 0;
    QMap<int, QStringList> m_usedResources;

    QUndoStack m_undoStack;
    std::vector<Changes> m_transactions;
    std::optional<Preview> m_preview;

    QTimer m_changedTimer;
    bool m_notificationsHeld = false;
    bool m_changedWhileHeld = false;
};

} // namespace standin
