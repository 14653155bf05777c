#pragma once

#include "web/views/quickhelp/kxonlinechartqhbcommand.h"

/// The spreadsheet's quick-help command, for which the selected cells must be able to feed a chart.
class KxQelOnlineChartQhbCommand : public KxOnlineChartQhbCommand
{
    Q_OBJECT
public:
    using KxOnlineChartQhbCommand::KxOnlineChartQhbCommand;

    KCommand *clone(QObject *host, QObject *parent) override;
    bool isDataSourceValid() override;
};
