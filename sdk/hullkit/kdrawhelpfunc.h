#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>

class QPainter;

/// Drawing routines for gallery items. They leave the painter as they found it.
class KDrawHelpFunc
{
public:
    static void drawColorText(QPainter *painter, const QString &text, const QColor &color, const QRect &rect, int flags,
                              const QFont &font);
    /// Corners as in KDrawHelper::Corner.
    static QPainterPath getBoundPath(const QRectF &rect, qreal radius, int corners);
};
