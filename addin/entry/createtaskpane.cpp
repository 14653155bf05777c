/*
 * Creates a command for the main window around the parent, ties it to the pane and asks it for its
 * extended widget.
 */
#include "entry/createtaskpane.h"

#include "hullkit/iktaskpane.h"
#include "hullkit/kcommand.h"
#include "hullkit/kcommandfactory.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"

QWidget *CreateTaskPane(QWidget *parent, QObject *hostPane, const QString &commandName)
{
    KxMainWindow *window = KxApplication::instance()->findRelativeMainWindowX(parent);
    auto *pane = dynamic_cast<IKTaskPane *>(hostPane);
    if (!window || !pane)
        return nullptr;

    const QString id = hostPane->property("id").toString();
    KCommand *command = KCommandFactory::createCommand(commandName, window, hostPane);
    if (command)
        command->setProperty("id", id);
    // The pane is told before the widget is requested, and receives null when no command was
    // created.
    pane->setCommand(command);
    return command ? command->requestWidget(parent, KCommand::ExtendedWidget) : nullptr;
}
