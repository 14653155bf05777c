/*
 * Places a window above or below an anchor widget, with an optional arrow and an optional slide
 * into place. popup() reserves room for the arrow, fits the window, computes the position and fits
 * again once the arrow's x is known. The base class supplies content, painting and fitting, and
 * calls outline() for the shape, to which the arrow is added here.
 */
#include "dizaver/klitepopupwidget.h"

#include "dizaver/klitestyle.h"

#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int arrowHeight = 6;
constexpr int anchorGap = 2;

} // namespace

KLitePopupWidget::KLitePopupWidget(QWidget *parent, Qt::WindowFlags flags)
    : KLiteWidgetContainerWindow(parent, flags, "KLitePopupWidget")
{}

void KLitePopupWidget::popup(QWidget *anchor)
{
    m_anchor = anchor;
    const bool below = m_direction == PopupDirection::Below;
    const int arrow = m_arrowShown ? dp(arrowHeight) : 0;
    // The side facing the anchor gets a margin as high as the arrow. The base outline is built
    // from contentsRect(), so the body leaves that strip free.
    setContentsMargins(0, below ? arrow : 0, 0, below ? 0 : arrow);
    fitToContent();

    const QRect target = getAnchorGlobalRect();
    const QRect screen = anchor->screen()->availableGeometry();
    // Centred on the anchor, then kept on the screen, where the left edge wins if the window is
    // too wide. With a screen from 0 to 1919, a width of 200 and an anchor centre at 1900, x drops
    // from 1800 to 1719 and m_arrowX becomes 181, still under the anchor's centre.
    const QPoint place(std::max(screen.left(), std::min(target.center().x() - width() / 2, screen.right() - width())),
                       below ? target.bottom() + dp(anchorGap) : target.top() - dp(anchorGap) - height());
    // The outline depends on where the arrow is, which depends on the size.
    m_arrowX = target.center().x() - place.x();
    fitToContent();

    move(place);
    if (m_animated) {
        auto *slide = new QPropertyAnimation(this, "pos", this);
        slide->setStartValue(place - QPoint(0, m_moveDistance));
        slide->setEndValue(place);
        slide->setDuration(m_duration);
        slide->setEasingCurve(QEasingCurve::OutCubic);
        // Starting before show() puts the window at the start of the slide before it first
        // appears.
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
    show();
}

QRect KLitePopupWidget::getAnchorGlobalRect() const
{
    return m_anchor ? QRect(m_anchor->mapToGlobal(QPoint()), m_anchor->size()) : QRect();
}

QPainterPath KLitePopupWidget::outline() const
{
    const QPainterPath body = KLiteWidgetContainerWindow::outline();
    if (!m_arrowShown)
        return body;

    // One pixel more than the margin makes the arrow overlap the body, so united() yields one
    // closed shape.
    const qreal reach = dp(arrowHeight) + 1;
    const bool below = m_direction == PopupDirection::Below;
    const qreal tip = below ? 0 : height();
    const qreal base = below ? reach : height() - reach;
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF({{m_arrowX - reach, base}, {qreal(m_arrowX), tip}, {m_arrowX + reach, base}}));
    return body.united(arrow);
}

#include "dizaver/moc_klitepopupwidget.cpp"
