#pragma once

#include "standin/charts/chart.h"

#include <QImage>

class QPainter;

namespace standin::charts {

/// Draws the chart, background included, so that it fills the rectangle; a small one gets a scaled-down drawing.
/// With a growth below 1 the values have only risen that far, which makes the frames of an animation.
/// Takes some milliseconds, so keep the picture when painting often. GUI thread only.
void paintChart(QPainter &painter, const QRectF &rect, const Chart &chart, double growth = 1);

/// The chart as a picture of size × pixelRatio pixels; null for an empty size.
QImage renderChart(const Chart &chart, const QSize &size, qreal pixelRatio = 1);

} // namespace standin::charts
