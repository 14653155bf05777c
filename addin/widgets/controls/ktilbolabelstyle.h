#pragma once

#include <QProxyStyle>

/// Rounds the corners of a label's picture.
class KTilboLabelStyle : public QProxyStyle
{
public:
    void setRadius(int radius) { m_radius = radius; }
    void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const override;

private:
    int m_radius = 0;
};
