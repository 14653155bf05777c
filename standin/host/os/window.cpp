/*
 * Answers questions about a widget through its top-level window, and takes null as no window.
 */
#include "os/window.h"

#include <QApplication>
#include <QWidget>

namespace os {

bool isWindow(const QWidget *widget)
{
    return widget && widget->window()->windowHandle();
}

bool IsWindowEnabled(const QWidget *widget)
{
    if (!widget || !widget->window()->isEnabled())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return true;
    // A modal widget blocks the others, so only the modal widget itself and its descendants count
    // as enabled.
    for (const QWidget *owner = widget; owner; owner = owner->parentWidget()) {
        if (owner == modal)
            return true;
    }
    return false;
}

void raiseWindow(QWidget *widget)
{
    if (isWindow(widget))
        widget->window()->raise();
}

} // namespace os
