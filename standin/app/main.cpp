#include "standin/app/session.h"
#include "standin/host/core/hostapplication.h"
#include "standin/host/core/process.h"

#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/eventfd.h>

#include <csignal>
#include <cstdio>

using namespace standin;

static SessionOptions parseOptions(int argc, char **argv)
{
    const QCommandLineOption app("app", "The app to run: orv (text), qel (sheets) or vyx (slides).", "NAME", "qel");
    const QCommandLineOption dataDir("data-dir", "Where settings, logs and caches are kept.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                         + "/plotbay");
    const QCommandLineOption document("document", "The document to open, in place of a sample.", "FILE");
    const QCommandLineOption user("user", "Start signed in.", "NAME");
    const QCommandLineOption open("open", "Start with InsertChart or TpChartFeature open.", "WHAT");
    const QCommandLineOption help({"h", "help"}, "Show this help.");

    // Options are read before there is a display to connect to.
    const QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in office suite that loads the Plotbay add-in.");
    parser.addOptions({app, dataDir, document, user, open, help});
    if (!parser.parse(QCoreApplication::arguments()))
        throw StartupError(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        throw StartupError("unexpected argument " + parser.positionalArguments().constFirst());
    if (!QStringList{"orv", "qel", "vyx"}.contains(parser.value(app)))
        throw StartupError("--app takes orv, qel or vyx");
    if (parser.isSet(open) && !QStringList{"InsertChart", "TpChartFeature"}.contains(parser.value(open)))
        throw StartupError("--open takes InsertChart or TpChartFeature");

    SessionOptions options;
    options.app = parser.value(app);
    options.dataDir = parser.value(dataDir);
    options.documentPath = parser.value(document);
    options.user = parser.value(user);
    options.open = parser.value(open);
    return options;
}

static void requireDisplay()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
    throw StartupError("no display; to run without one, use Xvfb: xvfb-run -s '-screen 0 1600x1000x24' ./run");
}

/// Outside a desktop session there is no runtime folder, and Qt's complaint would come before whatever we have to say.
static void ensureRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    static const QTemporaryDir folder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
}

static void quitOnTermination(QCoreApplication *application)
{
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
    auto *notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, application, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
}

int main(int argc, char **argv)
{
    try {
        prepareProcess();
        const SessionOptions options = parseOptions(argc, argv);
        requireDisplay();
        ensureRuntimeFolder();
        HostApplication application(argc, argv);
        quitOnTermination(&application);
        const Session session(options);
        return HostApplication::exec();
    } catch (const StartupError &error) {
        std::fprintf(stderr, "plotbay-host: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
