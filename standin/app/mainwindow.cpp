#include "standin/app/mainwindow.h"

#include "hullkit/kcommands.h"
#include "hullkit/kidlenotifier.h"
#include "standin/host/core/hostapplication.h"
#include "zmo/ikapplication.h"
#include "zmo/ikcoreobject.h"

namespace standin {

MainWindow::MainWindow(AddIn *addIn)
    : m_addIn(addIn)
    , m_commands(new KCommands(this))
{
    HostApplication::instance()->setCurrentMainWindow(this);
    HostApplication::instance()->idleNotifier()->registerReceiver(this, KIdleNotifier::Normal);
    setCentralWidget(new QWidget);
    resize(1280, 800);
}

IKView *MainWindow::getActiveCoreView() const
{
    IKCoreObject *document = HostApplication::instance()->coreApplication()->activeCoreObject();
    return document ? document->activeView() : nullptr;
}

bool MainWindow::showTaskPane(const QString &, const QVariantMap &)
{
    return false;
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == KIdleEvent::Type)
        m_commands->updateAll();
    return KxMainWindow::event(event);
}

} // namespace standin

#include "moc_mainwindow.cpp"
