/*
 * Shows content in a framed popup beside or below an anchor, kept within the anchor's screen.
 * popup() lets listeners adjust the content, measures it, chooses the position and then shows the
 * window. Hiding by a ClosePopup event or by other means ends in hideEvent(), which emits
 * hidden().
 */
#include "hullkit/kpopupwidget.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kcommonevent.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScreen>

#include <algorithm>

KPopupWidget::KPopupWidget(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(totalMargins());
    layout->setSpacing(0);
}

KPopupWidget::~KPopupWidget()
{
    emit aboutToDestory();
}

void KPopupWidget::setContentWidget(QWidget *content)
{
    m_content = content;
    layout()->addWidget(content);
}

QMargins KPopupWidget::totalMargins() const
{
    return KLiteStyle::dpiScaledMargins(1, 1, 1, 1);
}

QSize KPopupWidget::getPreferSize() const
{
    // Drops the cached hint, so the content's present size is measured.
    layout()->invalidate();
    return layout()->totalSizeHint();
}

void KPopupWidget::popup(const QWidget *anchor, Qt::Orientation direction)
{
    // Has to precede the measuring, since listeners may resize the content. The resize must in
    // turn precede the placing, which uses width() and height().
    emit updateContentWidgetSize();
    ensurePolished();
    resize(getPreferSize());

    const int gap = dp(4);
    const QRect from(anchor->mapToGlobal(QPoint()), anchor->size());
    const QRect screen = anchor->screen()->availableGeometry();
    QPoint position;
    if (direction == Qt::Vertical) {
        // QRect::right() is the last pixel inside, hence the + 1. An anchor at 100 that is 50 wide
        // and a popup of 80 give 149 + 1 - 80 = 70, so both end at the same edge.
        position = {isRightToLeft() ? from.right() + 1 - width() : from.left(), from.bottom() + gap};
    } else {
        const int left = from.left() - gap - width();
        const int right = from.right() + gap;
        // Left to right prefers the right side and changes over if the popup would cross the
        // screen's edge; right to left does the reverse.
        const bool toLeft = isRightToLeft() ? left >= screen.left() : right + width() > screen.right();
        position = {toLeft ? left : right, from.top()};
    }
    // The near edge is applied last, so a popup larger than the screen starts at its left or top
    // and runs over the far side.
    move(std::max(screen.left(), std::min(position.x(), screen.right() + 1 - width())),
         std::max(screen.top(), std::min(position.y(), screen.bottom() + 1 - height())));
    show();
}

bool KPopupWidget::event(QEvent *event)
{
    if (event->type() != KCommonEvent::ClosePopup)
        return QWidget::event(event);
    event->accept();
    hide();
    return true;
}

void KPopupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    standin::drawPanel(&painter, rect(), 0, standin::tokenColor("qn-color-background-bottom"),
                       standin::tokenColor("qn-color-line-heavy"));
}

void KPopupWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit hidden();
}

#include "hullkit/moc_kpopupwidget.cpp"
