#pragma once

#include <QPainter>
#include <QWidget>

namespace standin {

/// The rounded ground of the core's floating widgets.
inline void paintCard(QPainter &painter, const QWidget &widget)
{
    constexpr int Radius = 8;
    QColor outline = widget.palette().color(QPalette::Text);
    outline.setAlpha(56);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(widget.palette().base());
    painter.drawRoundedRect(QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5), Radius, Radius);
}

} // namespace standin
