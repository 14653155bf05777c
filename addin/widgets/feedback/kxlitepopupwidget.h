#pragma once

#include "dizaver/klitepopupwidget.h"

/// A tooltip that watches the whole application, and closes when the mouse moves or is released off its anchor,
/// when the wheel turns, or when a window is deactivated.
class KxLitePopupWidget : public KLitePopupWidget
{
public:
    explicit KxLitePopupWidget(QWidget *anchor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
