/*
 * Turns points in a widget into mouse, tooltip and wheel input; moves and clicks go through the
 * window's handle, tooltips and wheel turns straight to the widget.
 */
#include "support/pointer.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

void movePointer(QWidget *widget, const QPoint &pos)
{
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
}

void clickPointer(QWidget *widget, const QPoint &pos)
{
    movePointer(widget, pos);
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, widget->mapTo(widget->window(), pos));
}

void restPointer(QWidget *widget, const QPoint &pos)
{
    movePointer(widget, pos);
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

bool turnWheel(QWidget *widget, int direction)
{
    const QPoint pos(1, 1);
    QWheelEvent event(pos, widget->mapToGlobal(pos), {}, QPoint(0, direction * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // Calling event() directly keeps the application from offering an ignored turn to the parents,
    // so the answer is the widget's own. The cast gets past QWidget's protected override.
    static_cast<QObject *>(widget)->event(&event);
    return event.isAccepted();
}
