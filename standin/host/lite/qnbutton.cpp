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
    constexpr const char *themeClasses[] = {"KLiteButton-Minor", "KLiteButton", "KLiteButton-Major"};
    applyThemeClass(themeClasses[static_cast<int>(style)]);
}

void QNButton::draw(const KStyleOptionLiteButton *option, QPainter *painter)
{
    KStyleOptionLiteButton shown = *option;
    if (m_type == ButtonType::Text)
        shown.icon = {};
    else if (m_type == ButtonType::Icon)
        shown.text.clear();
    KLiteButton::draw(&shown, painter);
}

} // namespace qn

#include "quen/moc_qnbutton.cpp"
