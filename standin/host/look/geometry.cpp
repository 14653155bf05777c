#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "dizaver/marglet.h"
#include "hullkit/vorustyle.h"
#include "zorbit/display.h"

#include <QGuiApplication>
#include <QStyle>

qreal KLiteStyle::dpiScaled(qreal dp)
{
    // Qt scales widget coordinates to the screen (QT_SCALE_FACTOR and its kin), so they already are design pixels.
    return dp;
}

QSize KLiteStyle::dpiScaledSize(int width, int height)
{
    return {dp(width), dp(height)};
}

QSize KLiteStyle::dpiScaledSize(const QSize &size)
{
    return dpiScaledSize(size.width(), size.height());
}

QPoint KLiteStyle::dpiScaledPoint(int x, int y)
{
    return {dp(x), dp(y)};
}

QMargins KLiteStyle::dpiScaledMargins(int left, int top, int right, int bottom)
{
    return {dp(left), dp(top), dp(right), dp(bottom)};
}

QMargins VORUStyle::marginsMetric(const QStyle *style, MarginsMetric metric, const QStyleOption *option,
                                  const QWidget *widget)
{
    const int margin = style ? style->pixelMetric(QStyle::PixelMetric(metric), option, widget) : 0;
    return {margin, margin, margin, margin};
}

qreal zorbit::devicePixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1;
}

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
