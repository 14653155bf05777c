#pragma once

#include "shell/dialog/kxchartdlgonlinechartcommand.h"

/// The spreadsheet's dialog command, whose pages insert a chart only when the selection holds data.
class KxQelChartDlgOnlineChartCommand : public KxChartDlgOnlineChartCommand
{
public:
    using KxChartDlgOnlineChartCommand::KxChartDlgOnlineChartCommand;

    KCommand *clone(QObject *host, QObject *parent) override;
    bool isDataSourceValid() override;
};
