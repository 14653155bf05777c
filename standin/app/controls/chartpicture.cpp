/*
 * Renders a chart into a pixmap and repeats that just when the chart, the size or the device's
 * pixel ratio differs from last time.
 */
#include "standin/app/controls/chartpicture.h"

#include "standin/charts/renderer.h"
#include "standin/host/look/panel.h"

#include <QPainter>

namespace standin {

/// Suits the chart's own background, which does not follow the skin.
constexpr QColor OutlineColor(128, 138, 156, 64);

void ChartPicture::paint(QPainter &painter, const QRect &rect, const charts::Chart &chart)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    // m_size starts out invalid, so the first paint of a real rectangle renders.
    if (rect.size() != m_size || m_pixmap.devicePixelRatio() != ratio || chart != m_chart) {
        m_chart = chart;
        m_size = rect.size();
        m_pixmap = QPixmap::fromImage(charts::renderChart(chart, m_size, ratio));
    }
    painter.drawPixmap(rect, m_pixmap);
    drawPanel(&painter, rect, 0, {}, OutlineColor);
}

} // namespace standin
