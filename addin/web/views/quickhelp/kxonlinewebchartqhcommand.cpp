/*
 * Runs the quick-help command for web charts: the selected chart has a say in whether the command
 * is enabled, and the host application decides which view class fills the drop-down.
 */
#include "web/views/quickhelp/kxonlinewebchartqhcommand.h"

#include "services/commands/clonecommand.h"
#include "services/companions/chartservice.h"
#include "services/host/client.h"
#include "web/views/quickhelp/kxonlinewebchartqhview.h"

KCommand *KxOnlineWebchartQhCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

void KxOnlineWebchartQhCommand::update()
{
    KxOnlineChartGalleryCommand::update();
    // The chart is asked only if the base left the command enabled, so its answer can turn the
    // command off but not back on. With no service or no selected web chart, the base's result
    // stands.
    IKTilboChartService *charts = isEnabled() ? tilboChartService() : nullptr;
    if (const IKWebChart *chart = charts ? charts->selectedWebChart() : nullptr)
        setEnabled(chart->isQuickHelpEnabled());
}

QWidget *KxOnlineWebchartQhCommand::createExtendedWidget(QWidget *parent)
{
    const QString name = "plotbay_qh";
    KxOnlineChartQhView *view =
        isOrvApp() ? new KxOnlineWebChartQhView(parent, name) : new KxOnlineChartQhView(parent, name);
    view->load(KxOnlineChartPage::WorkPanel, {444, 391}, "kx_online_webchart_recommend_view");
    return view;
}

#include "moc_kxonlinewebchartqhcommand.cpp"
