#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace standin {

/// A rounded rectangle with a hairline inside its edge. An invalid colour leaves that part out.
void drawPanel(QPainter *painter, const QRect &rect, qreal radius, const QColor &fill, const QColor &border = {});

} // namespace standin
