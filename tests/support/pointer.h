#pragma once

#include <QPoint>

class QWidget;

// Mouse input that enters at the window, as the user's does, so that widgets also get their enter and leave events.
// Points are in the widget's coordinates.

void movePointer(QWidget *widget, const QPoint &pos);
void clickPointer(QWidget *widget, const QPoint &pos);
/// Moves there and has the tooltip delay pass.
void restPointer(QWidget *widget, const QPoint &pos);
/// One notch; down for a negative direction. Answers whether the widget itself took it.
bool turnWheel(QWidget *widget, int direction);
