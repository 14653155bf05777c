#pragma once

class QWidget;

namespace os {

/// Whether the widget's top-level window exists on the screen's side.
bool isWindow(const QWidget *widget);

/// False while the widget's window takes no input, as behind a modal dialog.
bool IsWindowEnabled(const QWidget *widget);

/// Puts the widget's window on top of the others without activating, moving or resizing it.
void raiseWindow(QWidget *widget);

} // namespace os
