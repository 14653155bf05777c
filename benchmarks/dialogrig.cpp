/*
 * Drives the host's Insert Chart dialog and judges from its painted pixels whether the gallery's
 * pictures have arrived. The host's settings point a store domain at the rig's own server, which
 * forwards to the store until a benchmark scripts it otherwise. A run opens the dialog, waits for
 * its cells, and closes it; the calls in between work on the dialog that open() found.
 */
#include "benchmarks/dialogrig.h"

#include "benchmarks/measure.h"
#include "hullkit/kgalleryview.h"
#include "standin/charts/charttype.h"

#include <QAbstractButton>
#include <QBackingStore>

#include <algorithm>

namespace {

/// Inside its border, a cell that waits for its picture is of one colour.
bool hasPicture(const QImage &window, const QRect &cell)
{
    constexpr int Border = 8;
    // The cut with the window keeps the scan below from reading outside the image.
    const QRect inside = cell.adjusted(Border, Border, -Border, -Border) & window.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(window.constScanLine(y)) + inside.left();
        // Searches the row for two neighbours that differ. Rows are not compared with each other,
        // so plain horizontal stripes would not count as a picture.
        if (std::adjacent_find(row, row + inside.width(), std::not_equal_to()) != row + inside.width())
            return true;
    }
    return false;
}

} // namespace

DialogRig::DialogRig()
    : host({.user = "ann", .store = true, .settings = {{"domains/tilboapiorv", server.url()}}})
{
    // The server exists before the host, which needs its address, but can forward only once the
    // host knows the store's address. Hence this step waits for the constructor's body.
    server.use([this](TestServer &front) { front.forwardTo(host.storeUrl()); });
}

void DialogRig::open(const QString &typeKey)
{
    host.window()->openInsertChartDialog(standin::charts::chartTypeCode(typeKey), "insertTab_Layout");
    m_dialog = host.window()->findChild<QDialog *>("InsertChartDialog");
    require(m_dialog, "the dialog opens");
    m_dialog->resize(DialogSize);
}

void DialogRig::close()
{
    m_dialog->close();
    // The QPointer turns null by itself when the dialog is deleted, and that ends the wait.
    require(waitUntil([this] { return !m_dialog; }), "the dialog closes");
    host.clearEvents();
}

void DialogRig::chooseType(const QString &typeKey)
{
    m_dialog->findChild<QAbstractButton *>("sliderNavBtn#" + typeKey)->click();
}

QList<QRect> DialogRig::settle() const
{
    const auto isComplete = [this] {
        waitForStillScreen();
        return !gallery().templateIds().isEmpty() && havePictures(cellsInView());
    };
    require(waitUntil(isComplete), "every cell in view gets a picture");
    return cellsInView();
}

void DialogRig::wipeScreen()
{
    pixels().fill(Qt::white);
}

void DialogRig::waitForPictures(const QList<QRect> &cells) const
{
    require(waitUntil([&] { return havePictures(cells); }), "every cell in view gets a picture");
}

QList<QRect> DialogRig::cellsInView() const
{
    // Of a cell that only just peeps in, there is nothing to see but its border.
    constexpr int MinHeight = 32;
    const KGalleryView *grid = gallery().grid();
    const QRect shown = grid->visibleRegion().boundingRect();
    QList<QRect> cells;
    for (int index = 0; index < grid->itemCount(); ++index) {
        // A cell counts by the height that shows: with 20 pixels in view it is left out, with 32
        // it is taken, cut to its visible part.
        if (const QRect cell = grid->element(index)->geometry() & shown; cell.height() >= MinHeight)
            cells.append(cell.translated(grid->mapTo(m_dialog, {})));
    }
    return cells;
}

bool DialogRig::havePictures(const QList<QRect> &cells) const
{
    // An empty list has to be refused by itself, since all_of holds for it and a wait would end
    // before there was a single cell.
    return !cells.isEmpty() && std::ranges::all_of(cells, std::bind_front(hasPicture, std::cref(pixels())));
}

QImage &DialogRig::pixels() const
{
    return *static_cast<QImage *>(m_dialog->backingStore()->paintDevice());
}
