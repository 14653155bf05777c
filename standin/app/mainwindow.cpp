#include "standin/app/mainwindow.h"

#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "dizaver/klitewidget.h"
#include "dizaver/kseparatorline.h"
#include "hullkit/kcommandfactory.h"
#include "hullkit/kcommands.h"
#include "hullkit/kidlenotifier.h"
#include "hullkit/kxtasktabbar.h"
#include "standin/app/canvas/documentview.h"
#include "standin/app/canvas/pagetabs.h"
#include "standin/app/canvas/quickhelpbar.h"
#include "standin/app/controls/controls.h"
#include "standin/app/dialogs/insertchartdialog.h"
#include "standin/app/ribbon/ribbon.h"
#include "standin/app/styles/styledropdowns.h"
#include "standin/app/taskpane.h"
#include "standin/host/core/hostapplication.h"
#include "standin/host/document/document.h"
#include "zmo/ikapplication.h"
#include "zmo/ikcoreobject.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

namespace standin {

static QString appTitle(AppKind app)
{
    if (app == AppKind::WordProcessor)
        return MainWindow::tr("Plotbay Text");
    return app == AppKind::Spreadsheet ? MainWindow::tr("Plotbay Sheets") : MainWindow::tr("Plotbay Slides");
}

MainWindow::MainWindow(AddIn *addIn, Document *document, const QString &documentPath)
    : m_document(document)
    , m_documentPath(documentPath)
    , m_commands(new KCommands(this))
    , m_view(DocumentView::create(document))
    , m_quickHelp(new QuickHelpBar(this, m_view))
    , m_taskPane(new TaskPane(addIn))
{
    auto *application = HostApplication::instance();
    application->setCurrentMainWindow(this);
    application->idleNotifier()->registerReceiver(this, KIdleNotifier::Normal);
    addWindowCommands(this);
    addStyleCommands(this);

    QBoxLayout *middle = createRow(nullptr);
    middle->addWidget(m_view, 1);
    middle->addWidget(m_taskPane);
    middle->addWidget(new KSeparatorLine(nullptr, Qt::Vertical));
    middle->addWidget(createTabBar());
    KLiteWidget *central = createPanel("Window-Bar");
    // A click on the window's controls leaves the keyboard with the document, and so finishes the edit of a cell.
    central->setFocusPolicy(Qt::ClickFocus);
    central->setFocusProxy(m_view);
    QBoxLayout *layout = createColumn(central);
    layout->addWidget(new Ribbon(this));
    layout->addLayout(middle, 1);
    layout->addWidget(new KSeparatorLine);
    layout->addWidget(createStatusRow());
    setCentralWidget(central);

    setWindowTitle(QString("%1[*] - %2").arg(document->content().title, appTitle(document->app())));
    setWindowIcon(categoryIcon("Column"));
    resize(KLiteStyle::dpiScaledSize(1280, 800));
    m_view->setFocus();
}

MainWindow::~MainWindow()
{
    // The add-in's widgets and commands look their window up while they go, so it must still be whole.
    HostApplication::instance()->idleNotifier()->unregisterReceiver(this);
    qDeleteAll(findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly));
    // Its drop-downs lie inside the view, which they may ask for.
    delete m_quickHelp;
    delete centralWidget();
    // Panes and whatever else the add-in put into the window hear that they are hidden as they go.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(QObjectList(m_commands->children()));
}

DocumentView *MainWindow::documentView() const
{
    return m_view;
}

KCommand *MainWindow::ensureCommand(const QString &name)
{
    if (KCommand *known = m_commands->command(name))
        return known;
    KCommand *command = KCommandFactory::createCommand(name, this, m_commands);
    if (command) {
        m_commands->addCommand(name, command);
        command->update();
    }
    return command;
}

void MainWindow::openInsertChartDialog(int chartType, const QString &entrance)
{
    if (m_insertChartDialog && m_insertChartDialog->isVisible())
        return;
    m_insertChartDialog = new InsertChartDialog(this, m_document, chartType, entrance);

    // The dialog has no frame, and would be hard to tell from the window behind it.
    KLiteWidget *veil = createPanel("Window-Veil");
    veil->setParent(this);
    veil->setGeometry({{}, screen()->virtualSize().expandedTo(size())});
    veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    veil->show();
    connect(m_insertChartDialog, &QObject::destroyed, veil, &QObject::deleteLater);
    m_insertChartDialog->open();
}

void MainWindow::save(AfterSave next)
{
    if (!m_documentPath.isEmpty())
        return saveAs(m_documentPath, next);

    auto *dialog = new QFileDialog(this, tr("Save"), m_document->content().title + ".json", tr("Documents (*.json)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("json");
    connect(
        dialog, &QFileDialog::fileSelected, this, [this, next](const QString &path) { saveAs(path, next); },
        Qt::QueuedConnection);
    dialog->open();
}

bool MainWindow::isActiveDocCoop() const
{
    return m_document->mode().coEdited;
}

QWidget *MainWindow::getActiveView() const
{
    return m_view.data();
}

IKView *MainWindow::getActiveCoreView() const
{
    IKCoreObject *document = HostApplication::instance()->coreApplication()->activeCoreObject();
    return document ? document->activeView() : nullptr;
}

bool MainWindow::showTaskPane(const QString &id, const QVariantMap &params)
{
    m_lastPaneRequest = {id, params};
    ++m_paneRequestCount;
    if (!QStringList{TaskPane::Id, "TpTilboChartProcess", "TpTilboStore"}.contains(id))
        return false;
    if (m_taskPaneKeptShut)
        return true;
    m_taskPane->open(params);
    return true;
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == KIdleEvent::Type)
        updateCommands();
    // A dialog that opens with the window is placed before the window manager has placed the window.
    if (event->type() == QEvent::Move && m_insertChartDialog)
        m_insertChartDialog->move(geometry().center() - m_insertChartDialog->rect().center());
    return KxMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Finishes the edit of a cell.
    m_view->setFocus();
    if (m_discardChanges || (m_document->undoStack().isClean() && !m_document->inTransaction()))
        return;
    event->ignore();
    askAboutChanges();
}

void MainWindow::askAboutChanges()
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, appTitle(m_document->app()),
                                tr("Save the changes to \"%1\"?").arg(m_document->content().title),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(
        box, &QDialog::finished, this,
        [this](int answer) {
            if (answer == QMessageBox::Save)
                return save(AfterSave::Close);
            m_discardChanges = answer == QMessageBox::Discard;
            if (m_discardChanges)
                close();
        },
        Qt::QueuedConnection);
    box->open();
}

QWidget *MainWindow::createTabBar()
{
    auto *bar = new KxTaskTabbar;
    QAbstractButton *tab = bar->addTab(TaskPane::Id, lineIcon("templates"), m_taskPane->windowTitle());
    connect(m_taskPane, &TaskPane::visibilityChanged, tab, &QAbstractButton::setChecked);
    connect(tab, &QAbstractButton::clicked, m_taskPane, [this](bool checked) {
        if (checked)
            m_taskPane->open({{"first_entry", "taskbar"}, {"second_entry", "taskbar_chart"}});
        else
            m_taskPane->hide();
    });
    return bar;
}

QWidget *MainWindow::createStatusRow()
{
    auto *row = new QWidget;
    row->setFixedHeight(dp(34));
    m_status = createLabel({}, "KLiteLabel-Secondary");
    m_status->setObjectName("status");
    connect(&m_document->undoStack(), &QUndoStack::indexChanged, m_status, &QLabel::clear);

    QBoxLayout *layout = createRow(row, {12, 0, 12, 0}, 16);
    if (m_document->app() == AppKind::WordProcessor)
        layout->addStretch(1);
    else
        layout->addWidget(new PageTabs(m_document), 1, Qt::AlignVCenter);
    layout->addWidget(m_status);
    return row;
}

void MainWindow::saveAs(const QString &path, AfterSave next)
{
    QString error;
    if (!m_document->save(path, &error))
        return HostApplication::instance()->messageBox(error, KxApplication::WarningBox);
    m_documentPath = path;
    m_status->setText(tr("Saved to %1").arg(QFileInfo(path).fileName()));
    setWindowModified(false);
    if (next == AfterSave::Close)
        close();
}

void MainWindow::updateCommands()
{
    m_commands->updateAll();
    m_quickHelp->refresh();
    setWindowModified(!m_document->undoStack().isClean());
}

} // namespace standin

#include "moc_mainwindow.cpp"
