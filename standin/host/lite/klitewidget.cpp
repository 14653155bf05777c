/*
 * Paints a widget's background and border from the theme, looking up colours and corner radius at
 * each paint.
 */
#include "dizaver/klitewidget.h"

#include "dizaver/kdrawhelper.h"

#include <QPainter>

KLiteWidget::KLiteWidget(QWidget *parent)
    : QWidget(parent)
    , KLiteThemeSupports(this, "KLiteWidget")
{}

void KLiteWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawThemePanel(&painter, rect(), themeLength(KDrawHelper::Prop_BorderRadius));
}

#include "dizaver/moc_klitewidget.cpp"
