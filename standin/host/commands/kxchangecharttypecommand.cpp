#include "hullkit/kxchangecharttypecommand.h"

#include "hullkit/kxmainwindow.h"

KxChangeChartTypeCommand::KxChangeChartTypeCommand(KxMainWindow *mainWindow, QObject *parent)
    : KTriggerCommand(mainWindow, parent)
{}

#include "hullkit/moc_kxchangecharttypecommand.cpp"
