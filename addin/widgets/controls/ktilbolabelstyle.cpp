/*
 * Lets the base style draw the pixmap inside a rounded clip path; a radius of 0 sets no clip, and
 * the painter's state is restored afterwards.
 */
#include "widgets/controls/ktilbolabelstyle.h"

#include "dizaver/kdrawhelper.h"

#include <QPainter>

void KTilboLabelStyle::drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const
{
    painter->save();
    if (m_radius > 0) {
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter->setClipPath(KDrawHelper::getBoundPath(rect, m_radius));
    }
    QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
    painter->restore();
}
