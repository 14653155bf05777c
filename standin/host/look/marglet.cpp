#include "dizaver/marglet.h"

namespace marglet {

QRect calcCenterRect(const QRect &rect, const QSize &size)
{
    return {rect.topLeft() + QPoint((rect.width() - size.width()) / 2, (rect.height() - size.height()) / 2), size};
}

QRect cutRectTop(const QRect &rect, int height)
{
    return {rect.left(), rect.top(), rect.width(), height};
}

QRect cutRectBottom(const QRect &rect, int height)
{
    return cutRectTop(rect, height).translated(0, rect.height() - height);
}

QRect cutRectLeft(const QRect &rect, int width)
{
    return {rect.left(), rect.top(), width, rect.height()};
}

QRect cutRectRight(const QRect &rect, int width)
{
    return cutRectLeft(rect, width).translated(rect.width() - width, 0);
}

} // namespace marglet
