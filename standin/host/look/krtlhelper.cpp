#include "dizaver/krtlhelper.h"

#include <QGuiApplication>

Qt::LayoutDirection KRTLHelper::layoutDirection()
{
    return QGuiApplication::layoutDirection();
}

bool KRTLHelper::isRightToLeft()
{
    return layoutDirection() == Qt::RightToLeft;
}

QMargins KRTLHelper::toVisualMargins(const QMargins &margins, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return margins;
    return {margins.right(), margins.top(), margins.left(), margins.bottom()};
}

QRect KRTLHelper::toVisualRect(const QRect &rect, const QRect &bounds, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft || rect.isNull())
        return rect;
    return {QPoint(bounds.left() + bounds.right() - rect.right(), rect.top()), rect.size()};
}
