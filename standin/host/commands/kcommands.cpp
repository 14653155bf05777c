#include "hullkit/kcommands.h"

#include "hullkit/kcommand.h"

KCommand *KCommands::command(const QString &name) const
{
    return m_commands.value(name);
}

void KCommands::addCommand(const QString &name, KCommand *command)
{
    if (command)
        m_commands.insert(name, command);
}

void KCommands::updateAll()
{
    // A copy, since an update may add commands.
    const auto commands = m_commands;
    for (const QPointer<KCommand> &command : commands) {
        if (command)
            command->update();
    }
}

#include "hullkit/moc_kcommands.cpp"
