/*
 * Draws an icon button with rounded corners whose border shows its state. Hover, press and focus
 * give the accent colour, but only while the button is enabled.
 */
#include "hullkit/kquickhelpbutton.h"

#include "dizaver/klitestyle.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QPainter>

using namespace standin;

KQuickHelpButton::KQuickHelpButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // Makes Qt repaint when the pointer enters or leaves; paintEvent() reads underMouse() and
    // relies on it.
    setAttribute(Qt::WA_Hover);
    // A click does not take the focus, so the accent border does not stay on after one.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setIconSize(KLiteStyle::dpiScaledSize(16, 16));
}

QSize KQuickHelpButton::sizeHint() const
{
    return KLiteStyle::dpiScaledSize(30, 30);
}

void KQuickHelpButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool lit = isEnabled() && (underMouse() || isDown() || hasFocus());
    drawPanel(&painter, rect(), dp(7), tokenColor("qn-color-background-top"),
              tokenColor(lit ? "qn-color-accent" : "qn-color-line-heavy"));
    QRect iconRect({}, iconSize());
    iconRect.moveCenter(rect().center());
    icon().paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

#include "hullkit/moc_kquickhelpbutton.cpp"
