/*
 * Watches mouse events without consuming them and, on a release that ends a drag, marks the
 * watched widget for its own release handler.
 */
#include "widgets/preview/ktilbodragablefilter.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

bool KTilboDragableFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (const auto *widget = qobject_cast<QWidget *>(watched))
            m_pressed |= widget->rect().contains(static_cast<QMouseEvent *>(event)->pos());
        break;
    case QEvent::MouseMove:
        // Hover moves with no press inside the widget leave m_moved false.
        m_moved |= m_pressed;
        break;
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        if (std::exchange(m_moved, false))
            watched->setProperty(draggingProperty, true);
        break;
    default:
        break;
    }
    return false;
}
