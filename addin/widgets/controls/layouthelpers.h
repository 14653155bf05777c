#pragma once

#include <QSize>

class QLayout;
class QWidget;

/// Empties the layout, which may be null, and deletes its widgets. Those of nested layouts are left alive.
void clearLayout(QLayout *layout);

/// The least size that a layout would give the widget.
QSize smartMinimumSize(const QWidget *widget);
