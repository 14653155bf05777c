/*
 * Gives a host widget a border line or a drop shadow by watching the host's events. With a valid
 * border colour and the LineOrShadow style, this widget covers the host and paints the line.
 * Otherwise it may round the host's corners, and it creates one shadow when the host is shown.
 */
#include "dizaver/kliteshadowborder.h"

#include "standin/host/lite/dropshadow.h"
#include "standin/host/look/tokens.h"

#include <QEvent>
#include <QPainter>

KLiteShadowBorder::KLiteShadowBorder(QWidget *host, QWidget *parent, int thickness)
    : QWidget(parent)
    , m_host(host)
    , m_thickness(thickness)
    , m_shadowColor(standin::tokenColor("qn-box-shadow-large"))
{
    // The line's widget covers the whole host, so mouse events must pass through to what lies
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    host->installEventFilter(this);
}

bool KLiteShadowBorder::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_host) {
        // ChildPolished reports a new child once it is fully constructed, so followHost can
        // include it in the stacking watch.
        if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::ChildPolished)
            followHost();
        if (type == QEvent::Show)
            castShadow();
    } else if (type == QEvent::ZOrderChange) {
        raise();
    }
    return false;
}

void KLiteShadowBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path. For a thickness of 4 the path moves in by 2, so the stroke
    // covers 0 to 4 and stays inside the widget; the smaller radius keeps the outer corner at
    // m_radius.
    const qreal inset = m_thickness / 2.0;
    painter.strokePath(KDrawHelper::getBoundPath(QRectF(rect()) - (QMarginsF() + inset), m_radius - inset),
                       QPen(m_borderColor, m_thickness));
}

bool KLiteShadowBorder::drawsLine() const
{
    return m_borderColor.isValid() && m_style == FundamentalStyle::LineOrShadow;
}

void KLiteShadowBorder::followHost()
{
    if (!drawsLine()) {
        if (m_shrinkHostCorners && m_radius > 0)
            standin::cutWindow(m_host, KDrawHelper::getBoundPath(m_host->rect(), m_radius));
        return;
    }

    // The line must stay above whichever of the host's children is raised.
    for (QWidget *child : m_host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Borders are left out, so raise() does not trigger itself through the filter. Installing
        // the filter again on a child does not make it run twice.
        if (!qobject_cast<KLiteShadowBorder *>(child))
            child->installEventFilter(this);
    }
    setGeometry(m_host->rect());
    raise();
    show();
}

void KLiteShadowBorder::castShadow()
{
    if (m_shadow || drawsLine())
        return;
    m_shadow = new standin::DropShadow(
        m_host, {m_shadowColor, m_thickness, m_grabbedToCorners ? m_radius : 0, m_shadowOffset, {}});
}

#include "dizaver/moc_kliteshadowborder.cpp"
