/*
 * Turns the Show and MouseButtonPress events of the watched object into telemetry reports and lets
 * every event pass on to it.
 */
#include "web/views/quickhelp/kxonlinechartqhreporter.h"

#include "telemetry/directreports.h"

#include <QEvent>

bool KxOnlineChartQhReporter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Show)
        reportQuickbarDisplay();
    else if (event->type() == QEvent::MouseButtonPress)
        reportQuickbarClick();
    return false;
}
