#pragma once

#include "hullkit/kxmainwindow.h"
#include "standin/app/windowcommands.h"

#include <QPointer>
#include <QVariantMap>

class KCommand;
class KLiteLabel;

namespace standin {

class AddIn;
class Document;
class DocumentView;
class InsertChartDialog;
class QuickHelpBar;
class TaskPane;

/// The suite's window. The session owns it. The add-in may be null.
class MainWindow : public KxMainWindow
{
    Q_OBJECT

public:
    enum class AfterSave { Stay, Close };

    /// Without a path, Save asks for one.
    MainWindow(AddIn *addIn, Document *document, const QString &documentPath);
    ~MainWindow() override;

    Document *document() const { return m_document; }
    DocumentView *documentView() const;

    /// The window's command of that name, made by the factory on first use; null when the factory does not know it.
    KCommand *ensureCommand(const QString &name);
    /// Returns at once. The entrance names the place in the interface that the user came from.
    void openInsertChartDialog(int chartType, const QString &entrance);
    /// Saves the document, and tells the user how that went.
    void save(AfterSave next = AfterSave::Stay);

    KCommands *commands() const override { return m_commands; }
    bool isActiveDocCoop() const override;
    IActionTarget *actionTarget() const override { return nullptr; }
    QWidget *getActiveView() const override;
    IKView *getActiveCoreView() const override;
    /// The one pane answers to the ids of the chart pane, the chart process pane and the store pane.
    bool showTaskPane(const QString &id, const QVariantMap &params) override;

    struct PaneRequest
    {
        QString id;
        QVariantMap params;
    };
    /// What showTaskPane() was last asked for, whether the pane answers to that id or not.
    const PaneRequest &lastPaneRequest() const { return m_lastPaneRequest; }
    /// How many times showTaskPane() was asked.
    int paneRequestCount() const { return m_paneRequestCount; }
    /// Keeps the pane shut whatever it is asked for, while the requests are still noted: for a test that walks the
    /// dialogs and would otherwise have the pane's page loading beside them.
    void keepTaskPaneShut(bool shut) { m_taskPaneKeptShut = shut; }

protected:
    bool event(QEvent *event) override;
    /// Asks about unsaved changes first. Quitting the application does not come this way.
    void closeEvent(QCloseEvent *event) override;

private:
    void askAboutChanges();
    QWidget *createTabBar();
    QWidget *createStatusRow();
    void saveAs(const QString &path, AfterSave next);
    void updateCommands();

    ChartDialogCommandItem m_chartDialogCommands;
    Document *const m_document;
    QString m_documentPath;
    KCommands *m_commands;
    QPointer<DocumentView> m_view;
    QuickHelpBar *m_quickHelp;
    TaskPane *m_taskPane;
    KLiteLabel *m_status = nullptr;
    QPointer<InsertChartDialog> m_insertChartDialog;
    PaneRequest m_lastPaneRequest;
    bool m_discardChanges = false;
    int m_paneRequestCount = 0;
    bool m_taskPaneKeptShut = false;
};

} // namespace standin
