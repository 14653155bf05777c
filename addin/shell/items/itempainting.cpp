/*
 * Measures and paints the corner buttons of gallery items, and supplies fills for them.
 * drawActionButton() takes the place from actionButtonLayout(), fills it, then draws icon and
 * label inside; a hit test can call the same layout function to find the button. Positions are
 * worked out from left to right and mirrored at the end.
 */
#include "shell/items/itempainting.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "dizaver/marglet.h"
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
constexpr int IconSide = 16;
constexpr int IconSpacing = 2;

// Measuring, eliding and drawing share this font; with different ones the label would not fit the
// width computed for it.
QFont buttonFont()
{
    QFont font = QApplication::font();
    font.setWeight(QFont::Normal);
    font.setPixelSize(dp(12));
    return font;
}

/// The room that the icon takes before the label.
int iconPart(const ActionButton &button)
{
    // At scale 1 an icon takes 16 + 2 = 18 pixels. Without one the label moves up to the padding.
    return button.icon.isNull() ? 0 : dp(IconSide) + dp(IconSpacing);
}

void drawActionButtonContent(QPainter &painter, const ActionButtonLayout &layout, const ActionButton &button)
{
    // layout.rect has its final place already, so only the parts inside it are mirrored here, each
    // within that rect.
    const QRect content = layout.rect.adjusted(dp(ButtonPadding), 0, 0, 0);
    button.icon.paint(&painter, KRTLHelper::toVisualRect(marglet::cutRectLeft(content, dp(IconSide)), layout.rect));

    const QFont font = buttonFont();
    const bool rightToLeft = KRTLHelper::isRightToLeft();
    const QRect textRect = content.adjusted(iconPart(button), 0, 0, 0);
    QString label = button.label;
    if (layout.elided)
        label = QFontMetrics(font).elidedText(label, rightToLeft ? Qt::ElideLeft : Qt::ElideRight, textRect.width());
    // AlignAbsolute stops Qt from swapping left and right by itself, since the side is already
    // chosen here.
    const Qt::Alignment alignment =
        Qt::AlignVCenter | Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    KDrawHelpFunc::drawColorText(&painter, label, button.textColor, KRTLHelper::toVisualRect(textRect, layout.rect),
                                 int(alignment), font);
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
    // At scale 1, a label 60 wide with an icon wants 18 + 12 + 60 = 90 pixels.
    const int wanted = iconPart(button) + 2 * padding + QFontMetrics(buttonFont()).horizontalAdvance(button.label);
    // The item limits the width: one 100 wide allows 100 + 4 - 12 - 18 = 74, so a button that
    // wants 90 is cut to 74 and its label is elided.
    const int width = std::min(wanted, itemRect.width() + inset - 2 * padding - iconPart(button));
    const bool left = button.corner == Qt::TopLeftCorner || button.corner == Qt::BottomLeftCorner;
    const bool top = button.corner == Qt::TopLeftCorner || button.corner == Qt::TopRightCorner;
    const QRect rect(left ? itemRect.left() + inset : itemRect.right() - inset - width,
                     top ? itemRect.top() + inset : itemRect.bottom() - inset - button.height, width, button.height);
    return {KRTLHelper::toVisualRect(rect, itemRect), width < wanted};
}

bool drawActionButton(QPainter &painter, const QRect &itemRect, const ActionButton &button)
{
    // Without a label or with an invalid colour nothing is painted, and the answer is the same as
    // for a label that fits.
    if (button.label.isEmpty() || !button.textColor.isValid() || !button.background.isValid())
        return false;

    const ActionButtonLayout layout = actionButtonLayout(itemRect, button);
    fillRoundedRect(painter, layout.rect, button.background, button.radius);
    drawActionButtonContent(painter, layout, button);
    return layout.elided;
}
