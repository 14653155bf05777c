#include "web/views/featurepane/kxtptilbofeaturechartcommand.h"

#include "hullkit/kcommands.h"
#include "services/commands/clonecommand.h"
#include "web/views/featurepane/kxtptilbofeaturechartview.h"
#include "web/views/featurepane/kxtptilbofeaturegalleryview.h"

KxTpTilboFeatureChartCommand::KxTpTilboFeatureChartCommand(KxMainWindow *mainWindow, QObject *parent)
    : KTriggerCommand(mainWindow, parent)
{
    if (KCommands *commands = mainWindow ? mainWindow->commands() : nullptr)
        commands->addCommand("TpChartFeature", this);
}

KCommand *KxTpTilboFeatureChartCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

QWidget *KxTpTilboFeatureChartCommand::createExtendedWidget(QWidget *parent)
{
    if (!m_view)
        m_view = new KxTpTilboFeatureChartView(parent);
    return m_view;
}

void KxTpTilboFeatureChartCommand::onOpenTpbyAction(const QVariantMap &action)
{
    if (!m_view)
        return;
    m_view->setNOXinfo(action);
    if (KxTpTilboFeatureGalleryView *page = m_view->currentPage())
        page->relayOpenAction(action);
}

void KxTpTilboFeatureChartCommand::onChartTypeChanged(const QVariantMap &)
{
    if (m_view)
        m_view->callbackToJS("onChartTypeChanged", {});
}

#include "moc_kxtptilbofeaturechartcommand.cpp"
