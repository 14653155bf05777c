/*
 * Draws a ring with a brighter arc that circles it. Showing the widget starts the timer and hiding
 * it stops it; each tick only moves the angle and asks for a repaint, and paintEvent() draws from
 * that angle.
 */
#include "widgets/controls/ktilbobusyindicator.h"

#include "dizaver/klitestyle.h"
#include "services/host/theme.h"

#include <QPainter>

namespace {

constexpr int tickMs = 40;
constexpr int degreesPerTick = 20;
constexpr int arcDegrees = 144;
/// QPainter measures arcs in sixteenths of a degree.
constexpr int degree = 16;

} // namespace

KTilboBusyIndicator::KTilboBusyIndicator(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize KTilboBusyIndicator::sizeHint() const
{
    return KLiteStyle::dpiScaledSize(16, 16);
}

void KTilboBusyIndicator::timerEvent(QTimerEvent *)
{
    // Falling angles turn the arc clockwise. The remainder keeps its sign, so the angle runs 0,
    // -20 down to -340 and back to 0: 18 ticks of 40 ms, or about 720 ms a turn.
    m_angle = (m_angle - degreesPerTick) % 360;
    update();
}

void KTilboBusyIndicator::paintEvent(QPaintEvent *)
{
    // The pen straddles the circle's line, so half its width is kept free at the edge: a width of
    // 16 gives a pen of 2 and an inset of 1.
    const int penWidth = width() / 8;
    const int inset = penWidth / 2;
    const QRect circle = rect().adjusted(inset, inset, -inset, -inset);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(commonPaletteColor("icons-05"), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawArc(circle, 0, 360 * degree);
    painter.setPen(QPen(commonPaletteColor("theme-common-01"), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Qt counts from three o'clock, so 90 degrees moves the start to the top; the negative span
    // runs clockwise.
    painter.drawArc(circle, (m_angle + 90) * degree, -arcDegrees * degree);
}

void KTilboBusyIndicator::showEvent(QShowEvent *)
{
    m_timer.start(tickMs, Qt::CoarseTimer, this);
}

void KTilboBusyIndicator::hideEvent(QHideEvent *)
{
    m_timer.stop();
}
