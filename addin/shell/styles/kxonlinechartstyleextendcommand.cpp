/*
 * Puts the online styles into the drop-down of the host's style gallery and reports clicks on the
 * host's own styles there. The constructor gives the model its position, without which it would
 * send no request. Building the widget depends on the host's local gallery command, whose data
 * source goes into the widget and whose click signal drives the report.
 */
#include "shell/styles/kxonlinechartstyleextendcommand.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kxapplication.h"
#include "services/commands/clonecommand.h"
#include "shell/styles/kxonlinechartstyleextendwidget.h"
#include "shell/styles/kxonlinechartstylemodel.h"
#include "telemetry/beautifyreports.h"

namespace {
constexpr int Rows = 3;
constexpr int Columns = 3;
/// A window lower than this shows only some of the rows at a time.
constexpr int TallWindow = 960;
constexpr float RowsInLowWindow = 1.6f;
} // namespace

KxOnlineChartStyleExtendCommand::KxOnlineChartStyleExtendCommand(KxMainWindow *mainWindow, QObject *parent)
    : KxOnlineChartStyleCommand(mainWindow, parent)
{
    model()->setProperty(KxOnlineChartStyleModel::PositionProperty, "OVER_RECOM_CHART_PULL");
}

KCommand *KxOnlineChartStyleExtendCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

void KxOnlineChartStyleExtendCommand::onApplyDefaultItem(int index)
{
    const StyleVisit visit = StyleVisit::of(extendedWidget());
    reportBeautifyDefaultItemClick(visit.entryId, visit.trackId, false, index);
}

QWidget *KxOnlineChartStyleExtendCommand::createExtendedWidget(QWidget *parent)
{
    const auto *local = qobject_cast<KGalleryCommand *>(hostCommand("LocalChartStyles"));
    if (!local || !local->dataSource())
        return nullptr;
    // The widget may be created more than once while both commands live on. The unique connection
    // keeps one click from being reported twice.
    connect(local, &KGalleryCommand::sigIndexCliked, this, &KxOnlineChartStyleExtendCommand::onApplyDefaultItem,
            Qt::UniqueConnection);

    const KxMainWindow *window = KxApplication::instance()->findRelativeMainWindowX(this);
    // The limit is compared in scaled pixels: at a scale of 1.5 it is 1440. The grid keeps its
    // three rows either way, and just the visible part shrinks.
    const float rowsShown = window->height() < KLiteStyle::dpiScaled(TallWindow) ? RowsInLowWindow : Rows;
    setExtendedWidget(
        new KxOnlineChartStyleExtendWidget(rowsShown, Rows, Columns, model(), parent, local->dataSource()));
    // Comes after the widget, whose createGallery() stores the number of styles to request: 3 * 3
    // = 9 instead of the model's default of 15.
    onChartChanged();
    return extendedWidget();
}

#include "moc_kxonlinechartstyleextendcommand.cpp"
