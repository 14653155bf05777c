#include "shell/styles/kxonlinechartstyleqhcommand.h"

#include "hullkit/kxchartstyleqhcommand.h"
#include "services/commands/clonecommand.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "services/payload/precisedata.h"
#include "shell/styles/kxonlinechartstylemodel.h"
#include "shell/styles/kxonlinechartstyleqhwidget.h"
#include "telemetry/beautifyreports.h"

#include <utility>

namespace {
/// How many of its own styles the host shows before "check more".
constexpr int FoldedHostStyles = 4;
} // namespace

KxOnlineChartStyleQhCommand::KxOnlineChartStyleQhCommand(KxMainWindow *mainWindow, QObject *parent)
    : KxOnlineChartStyleCommand(mainWindow, parent)
{
    model()->setProperty(KxOnlineChartStyleModel::PositionProperty, "OVER_RECOM_CHART_FLOAT");
    // update() may fetch the list before the bar is built, and the bar shows only this many.
    model()->setProperty(KxOnlineChartStyleModel::RequestItemNumProperty, KxOnlineChartStyleQhWidget::StyleCount);
}

void KxOnlineChartStyleQhCommand::update()
{
    KxOnlineChartStyleCommand::update();

    if (IKTilboChartService *service = tilboChartService(); !service || !service->isChartSelected())
        return;
    if (const QString key = buildPreciseData().cache_key; std::exchange(m_documentKey, key) != key)
        onChartChanged();
}

KCommand *KxOnlineChartStyleQhCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

void KxOnlineChartStyleQhCommand::onApplyDefaultItem(int index)
{
    const StyleVisit visit = StyleVisit::of(extendedWidget());
    reportBeautifyDefaultItemClick(visit.entryId, visit.trackId, true, index);
}

void KxOnlineChartStyleQhCommand::onDefaultCheckMore()
{
    const auto *local = qobject_cast<KGalleryCommand *>(findCommandInCurrentWindow("LocalChartStyles_QuickBar"));
    if (!local || !local->dataSource())
        return;

    const StyleVisit visit = StyleVisit::of(extendedWidget());
    for (int i = FoldedHostStyles; i < local->dataSource()->count(); ++i)
        reportBeautifyDefaultItemDisplay(visit.entryId, visit.trackId, true, i);
}

QWidget *KxOnlineChartStyleQhCommand::createExtendedWidget(QWidget *parent)
{
    const auto *bar = qobject_cast<KxChartStyleQhCommand *>(hostCommand("QuickBar_ChangeChartStyles"));
    if (!bar)
        return nullptr;
    connect(bar, &KxChartStyleQhCommand::sigClickedCheckMore, this, &KxOnlineChartStyleQhCommand::onDefaultCheckMore,
            Qt::UniqueConnection);

    const auto *local = qobject_cast<KGalleryCommand *>(bar->localCmd());
    if (!local || !local->dataSource())
        return nullptr;
    connect(local, &KGalleryCommand::chartChanged, this, &KxOnlineChartStyleQhCommand::onChartChanged,
            Qt::UniqueConnection);
    connect(local, &KGalleryCommand::sigIndexCliked, this, &KxOnlineChartStyleQhCommand::onApplyDefaultItem,
            Qt::UniqueConnection);

    // The list outlives the bar's widgets: update() and chartChanged() renew it for another document or chart, and
    // showing the widget fetches only a list that is not there yet.
    setExtendedWidget(new KxOnlineChartStyleQhWidget(model(), parent, local->dataSource()));
    return extendedWidget();
}

#include "moc_kxonlinechartstyleqhcommand.cpp"
