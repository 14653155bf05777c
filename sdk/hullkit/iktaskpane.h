#pragma once

class KCommand;
class QObject;
class QString;
class QWidget;

/// The face of the pane object that the host hands to an add-in's CreateTaskPane.
class IKTaskPane
{
public:
    virtual ~IKTaskPane() = default;

    /// The command that fills the pane; null when it could not be created.
    virtual void setCommand(KCommand *command) = 0;
};

using CreateTaskPaneFunction = QWidget *(*)(QWidget *parent, QObject *hostPane, const QString &commandName);
