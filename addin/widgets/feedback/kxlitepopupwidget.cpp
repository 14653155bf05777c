/*
 * Filters events at the application object, so it also sees those meant for other widgets, and
 * closes itself on the ones that end a tooltip.
 */
#include "widgets/feedback/kxlitepopupwidget.h"

#include <QCoreApplication>
#include <QMouseEvent>

KxLitePopupWidget::KxLitePopupWidget(QWidget *anchor)
    : KLitePopupWidget(anchor, Qt::ToolTip)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool KxLitePopupWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (!getAnchorGlobalRect().contains(static_cast<QMouseEvent *>(event)->globalPos()))
            close();
        // Returning false passes the event on, so closing the tooltip swallows no click.
        return false;
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
        close();
        return false;
    default:
        return KLitePopupWidget::eventFilter(watched, event);
    }
}
