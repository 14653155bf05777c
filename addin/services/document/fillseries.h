#pragma once

#include "os/com.h"

class IKTilboResFunction;
class QObject;

// The chart core's optional fill-series extension, which can take over the spreadsheet's Insert Chart dialog.

/// Null when the core has no such extension.
IKTilboResFunction *fillSeriesFunction();
/// Whether the extension exists and no chart is selected.
bool canFillSeries();
/// Not 0 while the fill-series mode is on.
int isFillSeriesActive();
/// Tells the extension that the dialog's chart type changed; 0 without the extension.
int notifyFillSeriesTypeChanged(QObject *dialog);
HRESULT applyFillSeries(QObject *dialog, int value);
