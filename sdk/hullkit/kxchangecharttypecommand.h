#pragma once

#include "hullkit/ktriggercommand.h"

class KxMainWindow;

/// Opens the Insert Chart dialog. The factory knows it as "KxChangeChartTypeCommand".
/// Properties read when it is triggered: "entrance" (where the user came from), "opentype" (the chart type code to
/// start on) or else "charttype" (its key), and "zmoCmd" ("InsertNewChart" asks for data in the selected cells).
class KxChangeChartTypeCommand : public KTriggerCommand
{
    Q_OBJECT

public:
    KxChangeChartTypeCommand(KxMainWindow *mainWindow, QObject *parent);

    /// Lets the dialog open although the selected cells are empty.
    void setEmptyCellSwitchOn(bool on) { m_emptyCellSwitchOn = on; }
    bool isEmptyCellSwitchOn() const { return m_emptyCellSwitchOn; }

private:
    bool m_emptyCellSwitchOn = false;
};
