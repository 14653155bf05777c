#pragma once

#include "standin/charts/chart.h"

#include <QByteArray>

/// The store's pictures as file contents. Call these from any thread but the GUI thread, which does the drawing for
/// them and must be running its event loop.
namespace standin::store::pictures {

QByteArray svg(const charts::Chart &chart);
QByteArray png(const charts::Chart &chart, bool big);
/// The finished chart, then its values growing from nothing, in a loop.
QByteArray gif(const charts::Chart &chart, bool big);
/// A PNG of the data's first rows, as cells of a sheet.
QByteArray dataTable(const charts::ChartData &data);
/// A PNG of the name's first letter on a colour of its own.
QByteArray avatar(const QString &name);

} // namespace standin::store::pictures
