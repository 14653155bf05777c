/*
 * Shows one tooltip at a time, tracked by a guarded pointer. installLiteTooltip() answers a
 * widget's tooltip events by calling showLiteTooltip(), which can also be called directly; that
 * keeps a matching tooltip or closes the old one and builds another. The popup closes itself, and
 * is deleted on closing.
 */
#include "widgets/feedback/litetooltip.h"

#include "dizaver/klitestyle.h"
#include "services/objects/keventfilter.h"
#include "widgets/feedback/kxlitepopupwidget.h"

#include <QEvent>
#include <QPointer>

namespace {

constexpr int triggeredAnimationMs = 300;
constexpr int riseDistance = 50;

QPointer<KxLitePopupWidget> &currentTooltip()
{
    static QPointer<KxLitePopupWidget> current;
    return current;
}

} // namespace

void installLiteTooltip(QWidget *widget, const QString &text, const QIcon &icon)
{
    if (!widget)
        return;
    new KEventFilter(widget, [widget, text, icon](QObject *, QEvent *event) {
        // Other events are answered with false and go on as usual.
        if (event->type() != QEvent::ToolTip)
            return false;
        showLiteTooltip(widget, text, icon, triggeredAnimationMs);
        return true;
    });
}

void showLiteTooltip(QWidget *anchor, const QString &text, const QIcon &icon, int animationMs)
{
    // Having nothing to show is settled first, so such a call does not close a visible tooltip.
    if (!anchor || (text.isEmpty() && icon.isNull()))
        return;
    // A tooltip that has closed lingers until it is deleted, and no longer counts.
    if (currentTooltip() && currentTooltip()->isVisible()) {
        // Asking again for the same text on the same anchor keeps the tooltip, which would
        // otherwise close and animate anew.
        if (currentTooltip()->parentWidget() == anchor && currentTooltip()->defaultText() == text)
            return;
        currentTooltip()->close();
    }

    auto *tooltip = new KxLitePopupWidget(anchor);
    currentTooltip() = tooltip;
    tooltip->applyThemeClass("KTilboLiteTooltip");
    // Each call builds a new popup, so a closed one has to delete itself; the guarded pointer then
    // becomes null.
    tooltip->setAttribute(Qt::WA_DeleteOnClose);
    tooltip->setImmutableRelatedWindow(anchor);
    tooltip->setDefaultText(text);
    tooltip->setArrowDisplay(true);
    tooltip->resetPopupDirection(KLitePopupWidget::PopupDirection::Below);
    tooltip->setPopupAnimationEnabled(true);
    tooltip->setAnimationMoveDistance(-dp(riseDistance));
    tooltip->setAnimationDuration(animationMs);
    tooltip->setWordWrap(true);
    tooltip->popup(anchor);
}

void discardLiteTooltip()
{
    // Deletes at once instead of waiting for the event loop, and does nothing when no tooltip is
    // left.
    delete currentTooltip();
}
