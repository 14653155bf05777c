#pragma once

#include "standin/host/core/addin.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"

#include <functional>
#include <memory>

namespace standin {

class ApplicationObject;
class MainWindow;

struct SessionOptions
{
    QString app = "qel";
    QString dataDir;
    /// Empty for the app's sample.
    QString documentPath;
    /// Empty to start signed out.
    QString user;
    /// What to open at the start: "InsertChart", a task pane's id, or nothing.
    QString open;
    /// Empty for the folder beside the program.
    QString pluginDir;
    std::function<std::unique_ptr<AddIn>()> loadAddIn = &AddIn::loadLibrary;
};

/// One run of the host: it brings up the data folder, the document, the add-in and the window, and takes them down in
/// the reverse order. The constructor throws StartupError.
class Session
{
public:
    explicit Session(const SessionOptions &options);
    ~Session();
    Q_DISABLE_COPY_MOVE(Session)

    Document &document() { return m_document; }

    /// Null while it is closed.
    MainWindow *window() const { return m_window.get(); }
    void openWindow();
    void closeWindow();

    /// Closes the window first, since that holds the add-in's commands and widgets.
    void unloadAddIn();

private:
    Environment m_environment;
    const QString m_documentPath;
    Document m_document;
    std::unique_ptr<ApplicationObject> m_objectModel;
    std::unique_ptr<AddIn> m_addIn;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace standin
