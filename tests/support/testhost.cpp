/*
 * Builds a complete host in a temporary folder: it links the wanted plug-ins, starts the store if
 * asked, writes the settings, and only then opens the session, which thus finds them in place. The
 * store is a child process that gives its address in its first line of output. Telemetry is
 * gathered through a signal, for events() to filter.
 */
#include "support/testhost.h"

#include "standin/host/core/hostapplication.h"

#include <QDir>
#include <QSettings>

#include <sys/prctl.h>

#include <csignal>

using standin::Environment;

void ChildProcess::setupChildProcess()
{
    // Set in the child itself, before it starts its program, so the kernel does the killing and no
    // clean-up code has to run here.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

static QString installedPlugins()
{
    return Environment::installDir() + "/plugins";
}

TestHost::TestHost()
    : TestHost(Setup())
{}

TestHost::TestHost(const Setup &setup)
{
    static bool started = false;
    if (std::exchange(started, true))
        throw std::logic_error("a process runs one host: select one test with --gtest_filter, or use ./test");

    QDir(m_folder.path()).mkpath("data");
    QDir(m_folder.path()).mkpath("plugins");
    for (const QString &plugin : QDir(installedPlugins()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!setup.missing.contains(plugin))
            install(plugin);
    }
    if (setup.store)
        startStore();
    QSettings settings(dataDir() + "/settings.ini", QSettings::IniFormat);
    for (auto setting = setup.settings.begin(); setting != setup.settings.end(); ++setting)
        settings.setValue(setting.key(), setting.value());
    settings.sync();

    standin::SessionOptions options;
    options.app = setup.app;
    options.dataDir = dataDir();
    options.documentPath = setup.document;
    options.user = setup.user;
    options.pluginDir = m_folder.filePath("plugins");
    options.loadAddIn = loadTestAddIn;
    m_session = std::make_unique<standin::Session>(options);

    QObject::connect(Environment::instance(), &Environment::eventRecorded,
                     [this](const QString &name, const QHash<QString, QString> &fields, int probability) {
                         m_events.append({name, fields, probability});
                     });
    window()->activateWindow();
    EXPECT_TRUE(waitUntil([this] { return window()->isActiveWindow(); }));
    // The first idle turn brings up the quick-help bar, whose report would otherwise land in the middle of a test.
    waitForIdle();
}

TestHost::~TestHost()
{
    // The session still lives to see the announcement, and the store outlasts the session. Waiting
    // for the store's end keeps it from writing into the folder while that is being removed.
    announceQuit();
    m_session.reset();
    m_store.kill();
    m_store.waitForFinished();
}

void TestHost::startStore()
{
    m_store.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_store.start(Environment::installDir() + "/bin/plotbay-store", {"--data-dir", dataDir()});
    while (!m_store.canReadLine()) {
        // The limit of 60 seconds holds for each wait for output, not for the whole start. A store
        // that exits early ends up here too.
        if (!m_store.waitForReadyRead(60'000))
            throw std::runtime_error("the store did not start");
    }
    // The address is the last word of the line: "a b c" gives "c".
    m_storeUrl = QString::fromUtf8(m_store.readLine()).trimmed().section(' ', -1);
}

standin::Account *TestHost::account() const
{
    return standin::HostApplication::instance()->account();
}

void TestHost::install(const QString &plugin, const QString &folder) const
{
    QFile::link((folder.isEmpty() ? installedPlugins() : folder) + '/' + plugin,
                m_folder.filePath("plugins/" + plugin));
}

QString TestHost::log() const
{
    QFile file(dataDir() + "/host.log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<TestHost::Event> TestHost::events(const QString &name) const
{
    QList<Event> found;
    for (const Event &event : m_events) {
        if (name.isEmpty() || event.name == name)
            found.append(event);
    }
    return found;
}

void TestHost::announceQuit()
{
    // The signal is invoked by name, as outside code cannot emit it. The flag keeps the destructor
    // from announcing again after a test has done so.
    if (!std::exchange(m_quitAnnounced, true))
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
}
