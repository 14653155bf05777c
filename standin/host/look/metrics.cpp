#include "dizaver/klitestyle.h"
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
