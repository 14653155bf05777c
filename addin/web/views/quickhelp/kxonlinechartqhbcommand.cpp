#include "web/views/quickhelp/kxonlinechartqhbcommand.h"

#include "hullkit/kquickhelpbutton.h"
#include "services/commands/clonecommand.h"
#include "services/document/hostaccess.h"
#include "web/views/quickhelp/kxonlinechartqhreporter.h"
#include "web/views/quickhelp/kxonlinechartqhview.h"
#include "zmo/ikapplication.h"

KCommand *KxOnlineChartQhbCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

void KxOnlineChartQhbCommand::update()
{
    const IKApplication *application = coreApplication();
    setEnabled(application && application->state() == 0);
}

void KxOnlineChartQhbCommand::syncCommandInfo(QWidget *widget)
{
    KxOnlineChartGalleryCommand::syncCommandInfo(widget);
    // The button has no children of its own, so any child is the reporter of an earlier call.
    auto *button = qobject_cast<KQuickHelpButton *>(widget);
    if (button && button->children().isEmpty())
        button->installEventFilter(new KxOnlineChartQhReporter(button));
}

QWidget *KxOnlineChartQhbCommand::createExtendedWidget(QWidget *parent)
{
    auto *view = new KxOnlineChartQhView(parent, "plotbay_qh");
    view->load(KxOnlineChartPage::WorkPanel, {440, 355}, "kx_online_chart_recommend_view");
    return view;
}

#include "moc_kxonlinechartqhbcommand.cpp"
