#pragma once

#include "hullkit/kpopupcefwidget.h"

/// A web popup that tells its content, through the property "noFocus", to leave the keyboard focus in the document.
class KCefPopupWidgetExTr : public KPopupCefWidget
{
    Q_OBJECT

public:
    explicit KCefPopupWidgetExTr(QWidget *parent = nullptr);
};
