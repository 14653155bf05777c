#include "standin/host/look/panel.h"

#include "dizaver/kdrawhelper.h"

#include <QPainter>

void standin::drawPanel(QPainter *painter, const QRect &rect, qreal radius, const QColor &fill, const QColor &border)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (fill.isValid())
        painter->fillPath(KDrawHelper::getBoundPath(rect, radius), fill);
    if (border.isValid())
        painter->strokePath(KDrawHelper::getBoundPath(QRectF(rect).adjusted(.5, .5, -.5, -.5), radius - .5), border);
    painter->restore();
}
