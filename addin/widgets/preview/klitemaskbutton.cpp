/*
 * Paints the button's background as a disc: a heavy mask at rest, or a regular mask with a tint
 * for hover or press.
 */
#include "widgets/preview/klitemaskbutton.h"

#include "services/host/theme.h"

#include <QPainter>

void KLiteMaskButton::drawBackground(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect)
{
    // A disabled button returns before any painting, the base class background included.
    if (!painter || !option || !(option->state & QStyle::State_Enabled))
        return;

    // A whole-pixel radius, so that an odd width gives the same disc at every scale.
    const int radius = rect.width() / 2;
    const QPainterPath disc = KDrawHelper::getBoundPath(rect, radius);
    const auto fill = [&](const char *token) { painter->fillPath(disc, commonThemePaletteColor(token)); };

    // Saved and restored so that the antialiasing hint does not affect what is drawn next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option->state & (QStyle::State_MouseOver | QStyle::State_Sunken)) {
        // The tint goes over the mask, so the order of the two fills matters.
        fill("qn-color-mask-regular");
        fill(option->state & QStyle::State_MouseOver ? "qn-color-state-hover" : "qn-color-state-pressed");
    } else {
        fill("qn-color-mask-heavy");
    }
    painter->restore();
}
