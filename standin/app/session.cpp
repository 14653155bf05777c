#include "standin/app/session.h"

#include "hullkit/kappskin.h"
#include "hullkit/kcommand.h"
#include "hullkit/kcommands.h"
#include "standin/app/mainwindow.h"
#include "standin/host/core/account.h"
#include "standin/host/core/hostapplication.h"
#include "standin/host/core/litecore.h"
#include "standin/host/core/workers.h"
#include "standin/host/objectmodel/applicationobject.h"

#include <QWindow>

namespace standin {
namespace {

/// Triggers a command once the window manager has put the window somewhere: a dialog is centred on that place.
class TriggerWhenPlaced : public QObject
{
public:
    TriggerWhenPlaced(QWindow *window, KCommand *command)
        : QObject(command)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *window, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { static_cast<KCommand *>(parent())->trigger(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

static Content initialContent(const SessionOptions &options)
{
    const std::optional<AppKind> app = appKindFromName(options.app.toLower());
    if (options.documentPath.isEmpty())
        return sampleContent(app.value_or(AppKind::Spreadsheet));

    QString error;
    const std::optional<Content> content = loadContent(options.documentPath, &error);
    if (!content)
        throw StartupError(error);
    if (content->app != app)
        throw StartupError(QString("%1 needs --app %2").arg(options.documentPath, appKindName(content->app)));
    return *content;
}

Session::Session(const SessionOptions &options)
    : m_environment(options.dataDir, options.pluginDir)
    , m_documentPath(options.documentPath)
{
    auto *application = HostApplication::instance();
    HostApplication::setApplicationName(options.app);
    new KAppSkin(application, Environment::setting("common/skin").toString() == "dark");
    application->account()->signIn(options.user);

    m_document.open(initialContent(options));
    m_objectModel = std::make_unique<ApplicationObject>(&m_document);
    // Add-ins look at the remote configuration only once, so it has to be on its way before they do.
    liteCore();
    m_addIn = options.loadAddIn();
    openWindow();
    if (options.open == "InsertChart")
        new TriggerWhenPlaced(m_window->windowHandle(), m_window->commands()->command(options.open));
    else if (!options.open.isEmpty())
        m_window->showTaskPane(options.open, {});
}

Session::~Session()
{
    unloadAddIn();
}

void Session::openWindow()
{
    m_window = std::make_unique<MainWindow>(m_addIn.get(), &m_document, m_documentPath);
    m_window->show();
}

void Session::closeWindow()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Session::unloadAddIn()
{
    closeWindow();
    finishWorkers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_addIn.reset();
}

} // namespace standin
