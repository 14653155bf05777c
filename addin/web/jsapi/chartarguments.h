#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QVariantMap>

#include <optional>

class KxWebViewJSContext;

// Arguments that several families of page calls take.

/// The code of the call's "charttype"; 0, with the call refused, when the chart core does not know it.
int requireChartType(KxWebViewJSContext &context);
/// The call's "chartstyle", or the default style.
int chartStyleOf(const QVariantMap &args);

/// The twelve "colors" of a theme. Empty when the call has been refused with one of the two texts.
QList<QColor> requireThemeColors(KxWebViewJSContext &context, const QString &countError, const QString &itemError);
/// False without a current chart.
bool recolorCurrentChart(const QList<QColor> &colors);

/// The pixels of an image that a page sizes in dp; empty when a side would be unreasonably long.
std::optional<QSize> pageImageSize(double width, double height);
