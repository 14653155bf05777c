#pragma once

#include "dizaver/klitebutton.h"

/// A round icon button for a dark backdrop. While disabled it has no disc.
class KLiteMaskButton : public KLiteButton
{
public:
    using KLiteButton::KLiteButton;

protected:
    void drawBackground(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect) override;
};
