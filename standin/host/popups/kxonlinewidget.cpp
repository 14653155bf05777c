/*
 * Stretches one child widget over its whole area and takes its own size hint from that child.
 */
#include "hullkit/kxonlinewidget.h"

#include <QDateTime>
#include <QEvent>

KxOnlineWidget::KxOnlineWidget(QWidget *parent)
    : QWidget(parent)
    , m_constructedAt(QDateTime::currentMSecsSinceEpoch())
{}

QSize KxOnlineWidget::sizeHint() const
{
    const QWidget *child = content();
    // The child's limits apply to its hint: 200 wide with a minimum of 300 gives 300. Without
    // content the hint is zero, so a layout need give it no room.
    return child ? child->sizeHint().expandedTo(child->minimumSize()).boundedTo(child->maximumSize()) : QSize(0, 0);
}

bool KxOnlineWidget::event(QEvent *event)
{
    // The content comes and goes by being re-parented, which a layout would not notice.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        if (QWidget *child = content())
            child->setGeometry(rect());
    }
    return QWidget::event(event);
}

QWidget *KxOnlineWidget::content() const
{
    // Looks at direct children only, so widgets inside the content are not mistaken for it.
    return findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

#include "hullkit/moc_kxonlinewidget.cpp"
