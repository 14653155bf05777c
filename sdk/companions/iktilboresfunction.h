#pragma once

#include "companions/iktilbocore.h"
#include "os/com.h"

/// The extension "qelfillSeries". While a range of empty cells is selected it takes over the spreadsheet's Insert
/// Chart dialog: it fills the cells with sample series and makes the chart of them.
class IKTilboResFunction : public IKTilboExtension
{
public:
    /// Not 0 while the fill-series mode is on.
    virtual int state() = 0;
    /// The user picked the dialog's "charttype": fills the series and closes the dialog. Not 0 when it did.
    virtual int onChartTypeChanged(QObject *dialog) = 0;
    /// Fills the series for the dialog's "charttype"; style 0 is the default one.
    virtual HRESULT apply(QObject *dialog, int style) = 0;
};
