/*
 * Completes the spreadsheet's dialog command by copying it for a new host and handing the data
 * check to a shared function.
 */
#include "shell/dialog/kxqelchartdlgonlinechartcommand.h"

#include "services/commands/clonecommand.h"
#include "services/document/datasource.h"

KCommand *KxQelChartDlgOnlineChartCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

bool KxQelChartDlgOnlineChartCommand::isDataSourceValid()
{
    return isQelDataSourceValid();
}
