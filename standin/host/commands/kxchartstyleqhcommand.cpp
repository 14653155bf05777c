#include "hullkit/kxchartstyleqhcommand.h"

#include "hullkit/kxmainwindow.h"

KxChartStyleQhCommand::KxChartStyleQhCommand(KxMainWindow *mainWindow, KCommand *localCommand, QObject *parent)
    : KCommand(mainWindow, parent)
    , m_localCommand(localCommand)
{}

#include "hullkit/moc_kxchartstyleqhcommand.cpp"
