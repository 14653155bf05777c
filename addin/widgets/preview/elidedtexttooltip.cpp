/*
 * Compares the button's text with its elided form at the current content width, so text, font and
 * size must be set first. A null, empty or zero-width button is left alone.
 */
#include "widgets/preview/elidedtexttooltip.h"

#include "dizaver/klitebutton.h"
#include "dizaver/krtlhelper.h"

void setElidedTextTooltip(KLiteButton *button)
{
    if (!button || button->text().isEmpty() || button->contentsRect().width() <= 0)
        return;

    const QString text = button->text();
    const Qt::TextElideMode mode = KRTLHelper::isRightToLeft() ? Qt::ElideLeft : Qt::ElideRight;
    if (button->fontMetrics().elidedText(text, mode, button->contentsRect().width(), Qt::AlignHCenter) != text)
        button->setToolTip(text);
}
