/*
 * Builds a web popup that marks itself with the dynamic property noFocus.
 */
#include "hullkit/kpopupcefwidget.h"

#include "hullkit/kcefpopupwidgetextr.h"

#include <QVariant>

KCefPopupWidgetExTr::KCefPopupWidgetExTr(QWidget *parent)
    : KPopupCefWidget(parent)
{
    setProperty("noFocus", true);
}

#include "hullkit/moc_kcefpopupwidgetextr.cpp"
#include "hullkit/moc_kpopupcefwidget.cpp"
