#pragma once

#include <QRect>

/// Rectangle arithmetic.
namespace marglet {

QRect calcCenterRect(const QRect &rect, const QSize &size);

// The strip of the given thickness along one edge of the rectangle.
QRect cutRectTop(const QRect &rect, int height);
QRect cutRectBottom(const QRect &rect, int height);
QRect cutRectLeft(const QRect &rect, int width);
QRect cutRectRight(const QRect &rect, int width);

} // namespace marglet
