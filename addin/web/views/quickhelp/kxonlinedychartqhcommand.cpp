/*
 * Runs the quick-help command for dynamic charts: the base class settles the enabled state, a map
 * chart takes it away again, and createExtendedWidget() builds the page for the drop-down.
 */
#include "web/views/quickhelp/kxonlinedychartqhcommand.h"

#include "services/commands/clonecommand.h"
#include "services/companions/chartservice.h"
#include "web/views/quickhelp/kxonlinechartqhview.h"
#include "web/views/selectedshape.h"

KCommand *KxOnlineDychartQhCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

void KxOnlineDychartQhCommand::update()
{
    // The base must run first, because the code below only disables. Without a single selected
    // shape or without the chart service, the base's result stands.
    KxOnlineChartGalleryCommand::update();
    const auto shape = singleSelectedShapeIn(this);
    IKTilboChartService *charts = shape ? tilboChartService() : nullptr;
    if (charts && charts->isMapChartSelected(shape.get()))
        setEnabled(false);
}

QWidget *KxOnlineDychartQhCommand::createExtendedWidget(QWidget *parent)
{
    auto *view = new KxOnlineChartQhView(parent, "plotbay_dychart_qh");
    view->load(KxOnlineChartPage::DychartQuickHelp, {440, 406}, "kx_online_dychart_recommend_view");
    return view;
}

#include "moc_kxonlinedychartqhcommand.cpp"
