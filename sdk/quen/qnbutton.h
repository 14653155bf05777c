#pragma once

#include "dizaver/klitebutton.h"

namespace qn {

/// The design kit's button: the type says what it shows, the style how it is filled.
class QNButton : public KLiteButton
{
    Q_OBJECT

public:
    enum class ButtonType { IconAndText = 1, Icon = 2 };
    enum class ButtonStyle { Outlined = 0, Flat = 1 };

    explicit QNButton(QWidget *parent = nullptr);

    void setButtonType(ButtonType type);
    void setButtonStyle(ButtonStyle style);

protected:
    void draw(const KStyleOptionLiteButton *option, QPainter *painter) override;

private:
    ButtonType m_type = ButtonType::IconAndText;
};

} // namespace qn
