#include "hullkit/kxmainwindow.h"

#include "hullkit/kxapplication.h"

KMainWindow *KMainWindow::getMainWindow(const QObject *object)
{
    const auto *application = KxApplication::instance();
    return application ? application->findRelativeMainWindowX(object) : nullptr;
}

IKApplication *KMainWindow::getCoreApplication(const QObject *object)
{
    // One process runs one app here, so all windows share its object model.
    return getMainWindow(object) ? KxApplication::instance()->coreApplication() : nullptr;
}

#include "hullkit/moc_kxmainwindow.cpp"
