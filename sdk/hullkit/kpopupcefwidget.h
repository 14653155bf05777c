#pragma once

#include "hullkit/kpopupwidget.h"

/// A popup whose content is a web page.
class KPopupCefWidget : public KPopupWidget
{
    Q_OBJECT

public:
    using KPopupWidget::KPopupWidget;
};
