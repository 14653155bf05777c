/*
 * Turns a left press followed by a release inside the label into labelClicked. The mouse handlers
 * share m_pressed: the press sets it and the release consumes it. Painting goes to KLiteLabel's
 * drawLabel, with a hover state and an underline worked out afresh at each paint.
 */
#include "dizaver/kliteclickablelabel.h"

#include <QMouseEvent>

#include <utility>

KLiteClickableLabel::KLiteClickableLabel(QWidget *parent)
    : KLiteClickableLabel(QString(), parent)
{}

KLiteClickableLabel::KLiteClickableLabel(const QString &text, QWidget *parent)
    : KLiteLabel(text, parent)
{
    // Makes Qt repaint the label when the mouse enters or leaves; paintEvent depends on that
    // because it reads underMouse() while painting.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void KLiteClickableLabel::setUnderlineMode(UnderlineMode mode)
{
    m_underlineMode = mode;
    update();
}

void KLiteClickableLabel::paintEvent(QPaintEvent *)
{
    QStyle::State state;
    state.setFlag(QStyle::State_Enabled, isEnabled());
    state.setFlag(QStyle::State_MouseOver, underMouse());
    drawLabel(state,
              m_underlineMode == UnderlineMode::Always || (m_underlineMode == UnderlineMode::OnHover && underMouse()));
}

void KLiteClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // A press of another button stays unaccepted, so it goes on to the parent widget.
    event->setAccepted(m_pressed);
}

void KLiteClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The flag is cleared wherever the release happens, so letting go outside cancels the click.
    if (std::exchange(m_pressed, false) && rect().contains(event->pos()))
        emit labelClicked();
}

#include "dizaver/moc_kliteclickablelabel.cpp"
