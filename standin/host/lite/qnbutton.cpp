#include "quen/qnbutton.h"

namespace qn {

QNButton::QNButton(QWidget *parent)
    : KLiteButton(parent)
{
    setButtonStyle(ButtonStyle::Outlined);
}

void QNButton::setButtonType(ButtonType type)
{
    m_type = type;
    update();
}

void QNButton::setButtonStyle(ButtonStyle style)
{
    applyThemeClass(style == ButtonStyle::Flat ? "KLiteButton" : "KLiteButton-Minor");
}

void QNButton::draw(const KStyleOptionLiteButton *option, QPainter *painter)
{
    KStyleOptionLiteButton shown = *option;
    if (m_type == ButtonType::Icon)
        shown.text.clear();
    KLiteButton::draw(&shown, painter);
}

} // namespace qn

#include "quen/moc_qnbutton.cpp"
