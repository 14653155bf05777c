#pragma once

class QObject;
class QString;
class QWidget;

/// The library's only export: creates the named command for a task pane and returns its widget.
/// Null when the parent lies in no main window or there is no such command.
extern "C" QWidget *CreateTaskPane(QWidget *parent, QObject *hostPane, const QString &commandName);
