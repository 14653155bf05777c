/*
 * Runs the quick-help command for the spreadsheet by answering the data source check with the
 * spreadsheet's own test.
 */
#include "web/views/quickhelp/kxqelonlinechartqhbcommand.h"

#include "services/commands/clonecommand.h"
#include "services/document/datasource.h"

KCommand *KxQelOnlineChartQhbCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

bool KxQelOnlineChartQhbCommand::isDataSourceValid()
{
    return isQelDataSourceValid();
}

#include "moc_kxqelonlinechartqhbcommand.cpp"
