#pragma once

#include "standin/charts/chart.h"

#include <QPixmap>

class QPainter;

namespace standin {

/// Keeps the picture of a chart, so that it is drawn anew only when the chart or its size has changed.
class ChartPicture
{
public:
    void paint(QPainter &painter, const QRect &rect, const charts::Chart &chart);

private:
    charts::Chart m_chart;
    QSize m_size;
    QPixmap m_pixmap;
};

} // namespace standin
