#pragma once

#include <QMainWindow>
#include <QVariantMap>

class IActionTarget;
class IKApplication;
class IKView;
class KCommands;

/// A window with a table of commands.
class KMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    /// The main window that the object belongs to, or null.
    static KMainWindow *getMainWindow(const QObject *object);
    /// The object model behind that window, or null.
    static IKApplication *getCoreApplication(const QObject *object);

    virtual KCommands *commands() const = 0;
    /// Whether others are editing the window's document at the same time.
    virtual bool isActiveDocCoop() const = 0;
};

class KxWindowBase
{
public:
    virtual ~KxWindowBase() = default;

    /// Null when the window leaves its commands to the application's target.
    virtual IActionTarget *actionTarget() const = 0;
};

/// A window that shows a document.
class KxMainWindow : public KMainWindow, public KxWindowBase
{
    Q_OBJECT
public:
    using KMainWindow::KMainWindow;

    /// The widget that shows the document.
    virtual QWidget *getActiveView() const = 0;
    /// That view in the object model.
    virtual IKView *getActiveCoreView() const = 0;
    /// Opens the task pane of that id; the parameters say why. False when there is no such pane.
    virtual bool showTaskPane(const QString &id, const QVariantMap &params) = 0;
};
