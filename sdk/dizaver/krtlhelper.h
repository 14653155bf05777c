#pragma once

#include <QMargins>
#include <QRect>

/// Mirrors left-to-right geometry when the interface runs from right to left.
class KRTLHelper
{
public:
    static Qt::LayoutDirection layoutDirection();
    static bool isRightToLeft();
    static QMargins toVisualMargins(const QMargins &margins, Qt::LayoutDirection direction = layoutDirection());
    static QRect toVisualRect(const QRect &rect, const QRect &bounds,
                              Qt::LayoutDirection direction = layoutDirection());
};
