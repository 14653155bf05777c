#include "hullkit/kcommonevent.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

bool sendPropagatedEvent(QObject *receiver, QEvent *event, bool acrossWindows)
{
    for (QPointer current(receiver); current; current = current->parent()) {
        event->ignore();
        QCoreApplication::sendEvent(current, event);
        if (event->isAccepted() || !current)
            break;
        const auto *widget = qobject_cast<QWidget *>(current);
        if (!acrossWindows && widget && widget->isWindow())
            break;
    }
    return event->isAccepted();
}
