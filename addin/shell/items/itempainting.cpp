#include "shell/items/itempainting.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "hullkit/kdrawhelpfunc.h"
#include "services/host/theme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int ButtonPadding = 6;
constexpr int ButtonInset = 4;

QFont buttonFont()
{
    QFont font = QApplication::font();
    font.setWeight(QFont::Normal);
    font.setPixelSize(dp(12));
    return font;
}

} // namespace

void fillRoundedRect(QPainter &painter, const QRect &rect, const QColor &color, int radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(KDrawHelpFunc::getBoundPath(rect, radius, KDrawHelper::AllCorners), color);
    painter.restore();
}

QColor hoverStateColor(bool pressed)
{
    return commonThemePaletteColor(pressed ? "qn-color-state-pressed" : "qn-color-state-hover");
}

ActionButtonLayout actionButtonLayout(const QRect &itemRect, const ActionButton &button)
{
    const int padding = dp(ButtonPadding);
    const int inset = dp(ButtonInset);
    const int wanted = 2 * padding + QFontMetrics(buttonFont()).horizontalAdvance(button.label);
    const int width = std::min(wanted, itemRect.width() + inset - 2 * padding);
    const int x =
        button.corner == ActionButton::Corner::BottomLeft ? itemRect.left() + inset : itemRect.right() - width - inset;
    const QRect rect(x, itemRect.bottom() - inset - button.height, width, button.height);
    return {KRTLHelper::toVisualRect(rect, itemRect), width < wanted};
}

bool drawActionButton(QPainter &painter, const QRect &itemRect, const ActionButton &button)
{
    if (button.label.isEmpty() || !button.textColor.isValid() || !button.background.isValid())
        return false;

    const auto [rect, elided] = actionButtonLayout(itemRect, button);
    fillRoundedRect(painter, rect, button.background, button.radius);

    const QFont font = buttonFont();
    const bool rightToLeft = KRTLHelper::isRightToLeft();
    QString label = button.label;
    if (elided) {
        label = QFontMetrics(font).elidedText(label, rightToLeft ? Qt::ElideLeft : Qt::ElideRight,
                                              int(rect.width() - KLiteStyle::dpiScaled(ButtonPadding)));
    }
    const QRect textRect = KRTLHelper::toVisualRect(rect.adjusted(dp(ButtonPadding), 0, 0, 0), rect);
    const Qt::Alignment alignment =
        Qt::AlignVCenter | Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    KDrawHelpFunc::drawColorText(&painter, label, button.textColor, textRect, int(alignment), font);
    return elided;
}
