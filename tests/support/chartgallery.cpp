/*
 * Finds a gallery page in a dialog, reads what it lists and works it with the pointer. Ids are
 * turned into model indexes, and those into points in the grid, after the surrounding scroll area
 * has brought the item into view. Positions are worked out anew for each action, because layout
 * and scrolling move the cells.
 */
#include "support/chartgallery.h"

#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerymodelabstractitem.h"
#include "hullkit/kgalleryview.h"
#include "support/pointer.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <stdexcept>

namespace {

// The nearest scroll area above the widget; the widget itself does not count.
QScrollArea *scrollAreaOf(const QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(parent))
            return area;
    }
    throw std::runtime_error("the gallery is not in a scroll area");
}

} // namespace

QWidget *findVisible(const QWidget *parent, const QString &name)
{
    // A class name also matches classes derived from it. A widget inside a hidden parent is not
    // visible and is passed over.
    for (QWidget *widget : parent->findChildren<QWidget *>()) {
        if (widget->isVisible() && (widget->objectName() == name || widget->inherits(qPrintable(name))))
            return widget;
    }
    return nullptr;
}

QWidget *waitForVisible(const QWidget *parent, const QString &name)
{
    // Changes already under way are carried out first, so that a widget about to vanish is not
    // taken for the one awaited.
    drainEvents();
    if (!waitUntil([&] { return findVisible(parent, name) != nullptr; }))
        throw std::runtime_error(name.toStdString() + " does not appear");
    return findVisible(parent, name);
}

ChartGallery::ChartGallery(QWidget *dialog, const char *className)
    : m_page(waitForVisible(dialog, className))
{}

KGalleryView *ChartGallery::grid() const
{
    return m_page->findChild<KGalleryView *>();
}

QScrollBar *ChartGallery::scrollBar() const
{
    return scrollAreaOf(m_page)->verticalScrollBar();
}

QStringList ChartGallery::ids() const
{
    const KGalleryAbstractModel *model = grid()->model();
    QStringList ids;
    // Every item adds an entry, even an empty one, because reveal() uses a position in this list
    // as the index in the model.
    for (int index = 0; index < model->count(); ++index)
        ids << model->element(index)->property("vantorItemFlag").toString();
    return ids;
}

QStringList ChartGallery::templateIds() const
{
    QStringList templates = ids();
    templates.removeAll("0");
    return templates;
}

QString ChartGallery::notice() const
{
    if (findVisible(m_page, "KPluginLoadWidget"))
        return "loading";
    // Labels beside the grid, under the same parent, belong to the list and are no notice.
    for (const QLabel *label : m_page->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty() && !grid()->parentWidget()->isAncestorOf(label))
            return label->text();
    }
    return {};
}

bool ChartGallery::waitForTemplates(int count) const
{
    return waitUntil([&] { return templateIds().size() == count; });
}

bool ChartGallery::waitForNotice(const QString &text) const
{
    return waitUntil([&] { return notice() == text; });
}

QRect ChartGallery::reveal(const QString &id) const
{
    // Presets share the id "0", so that id leads to the first of them.
    const int index = ids().indexOf(id);
    if (index < 0)
        throw std::runtime_error("the gallery does not list " + id.toStdString());

    // The page has its new height only after a round of layout requests at each level.
    const auto cell = [&] { return grid()->mapToViewRect(grid()->element(index)->geometry()); };
    const bool shown = waitUntil([&] {
        drainEvents();
        const QPoint centre = grid()->mapTo(m_page, cell().center());
        // The margin of half a cell and one pixel around the centre brings in the full height: a
        // cell of 120 gets 61 on either side.
        scrollAreaOf(m_page)->ensureVisible(centre.x(), centre.y(), 0, cell().height() / 2 + 1);
        return grid()->visibleRegion().boundingRect().contains(cell());
    });
    if (!shown)
        throw std::runtime_error("cannot bring " + id.toStdString() + " into view");
    // The size is the item's own hint, as the laid-out cell may differ from it.
    return {cell().topLeft(), grid()->model()->element(index)->sizeHint()};
}

QPoint ChartGallery::position(const QString &id, Spot spot) const
{
    // The icons stand in a row that starts at the top right corner.
    constexpr QPoint firstIcon(-15, 16);
    constexpr QPoint nextIcon(-28, 0);
    const QRect cell = reveal(id);
    // Icons are numbered from the right, in the order of the enum. In a cell whose top right
    // corner is (199, 0), Star is at 199 - 15 - 28 = 156, 16 down.
    return spot == Spot::Picture ? cell.center() : cell.topRight() + firstIcon + (int(spot) - 1) * nextIcon;
}

void ChartGallery::hover(const QString &id, Spot spot) const
{
    movePointer(grid(), position(id, spot));
}

void ChartGallery::rest(const QString &id, Spot spot) const
{
    restPointer(grid(), position(id, spot));
}

void ChartGallery::click(const QString &id, Spot spot) const
{
    clickPointer(grid(), position(id, spot));
}

QImage ChartGallery::picture(const QString &id) const
{
    return grid()->grab(reveal(id)).toImage();
}

void ChartGallery::scrollToEnd() const
{
    const auto isLaidOut = [this] {
        drainEvents();
        // Maximum and page step add up to the height of the contents, which must have grown to
        // what the grid asks for.
        const int scrolledHeight = scrollBar()->maximum() + scrollBar()->pageStep();
        return scrollBar()->maximum() > 0 && scrolledHeight >= grid()->sizeHint().height();
    };
    if (!waitUntil(isLaidOut))
        throw std::runtime_error("the gallery has nothing to scroll");

    QWidget *viewport = scrollAreaOf(m_page)->viewport();
    const QPoint centre = viewport->rect().center();
    // The end is fixed at the start, so a list that grows while it scrolls cannot prolong the
    // loop; a list that shrinks ends it sooner.
    for (const int end = scrollBar()->maximum(); scrollBar()->value() < std::min(end, scrollBar()->maximum());) {
        QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(viewport, &wheel);
    }
}
