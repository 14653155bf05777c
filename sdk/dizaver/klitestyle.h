#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

/// Turns design pixels (dp) into widget coordinates. Whole-pixel results are truncated.
class KLiteStyle
{
public:
    static qreal dpiScaled(qreal dp);
    static QSize dpiScaledSize(int width, int height);
    static QSize dpiScaledSize(const QSize &size);
    static QPoint dpiScaledPoint(int x, int y);
    static QMargins dpiScaledMargins(int left, int top, int right, int bottom);
};

/// KLiteStyle::dpiScaled() in whole pixels.
inline int dp(qreal length)
{
    return static_cast<int>(KLiteStyle::dpiScaled(length));
}
