#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>

class KCommand;

/// A window's commands by name. A command that is deleted leaves the table by itself.
class KCommands : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    KCommand *command(const QString &name) const;
    /// Replaces an earlier command of the name. Null is ignored.
    void addCommand(const QString &name, KCommand *command);
    void updateAll();

private:
    QMap<QString, QPointer<KCommand>> m_commands;
};
