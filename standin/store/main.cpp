#include "standin/store/keyring.h"
#include "standin/store/service.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <httplib.h>

using namespace standin::store;

namespace {

constexpr char Loopback[] = "127.0.0.1";
// Each client opens up to six connections, and one that is opened ahead of need holds its thread while it waits.
constexpr int ThreadCount = 32;
constexpr int MaxBodySize = 64 << 20;

int fail(const QString &message)
{
    std::fprintf(stderr, "plotbay-store: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

/// Binds the port, or any free one for 0. Answers the port, or -1.
int bindPort(httplib::Server &server, int port)
{
    socket_t listener = INVALID_SOCKET;
    // The library's default would let a second store share the port.
    server.set_socket_options([&listener](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = socket;
    });
    const int bound = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
    server.set_socket_options({});
    // Its backlog of five would drop connections of a gallery's first burst, which then wait a second to try again.
    if (bound > 0)
        listen(listener, SOMAXCONN);
    return bound;
}

bool publish(QSettings &settings, const QString &base, const Keyring &keys)
{
    settings.setValue("domains/tilboapiorv", base);
    settings.setValue("domains/tilboclientweb", base);
    settings.setValue("domains/feedback", base + "/feedback.html");
    for (const char *name : {"keys/documentPublicKey", "keys/payloadPublicKey", "keys/pagePublicKey"})
        settings.setValue(name, QString(keys.publicKey()));
    settings.setValue("keys/documentIv", QString(keys.iv(Keyring::Purpose::Document).toHex()));
    settings.setValue("keys/payloadIv", QString(keys.iv(Keyring::Purpose::Payload).toHex()));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

int main(int argc, char **argv)
{
    // Files are replaced whole, so there is nothing to wind down, and idle connections need not be waited for.
    std::signal(SIGTERM, [](int) { std::_Exit(EXIT_SUCCESS); });

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const QCommandLineOption dataDirOption("data-dir", "The folder that holds settings.ini.", "DIR");
    const QCommandLineOption portOption("port", "The loopback port; by default the last one, or any that is free.",
                                        "N");
    QCommandLineParser parser;
    parser.setApplicationDescription("Plotbay's template store.");
    parser.addHelpOption();
    parser.addOptions({dataDirOption, portOption});
    parser.process(application);
    if (parser.value(dataDirOption).isEmpty())
        return fail("--data-dir is required");

    const QDir dataDir(parser.value(dataDirOption));
    const QDir folder(dataDir.filePath("store"));
    const QString keyPath = folder.filePath("private-key.pem");
    const auto keys = dataDir.mkpath(folder.absolutePath()) ? Keyring::open(keyPath) : std::nullopt;
    if (!keys)
        return fail("cannot make or read " + keyPath);

    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
    server.set_tcp_nodelay(true);
    // On a used connection Qt holds a POST's body back until its headers are acknowledged, which takes 40 ms.
    // A new one costs next to nothing over loopback.
    server.set_keep_alive_max_count(1);
    server.set_payload_max_length(MaxBodySize);

    QSettings settings(dataDir.filePath("settings.ini"), QSettings::IniFormat);
    int port = -1;
    if (parser.isSet(portOption)) {
        bool isPort = false;
        const int asked = parser.value(portOption).toUShort(&isPort);
        port = isPort ? bindPort(server, asked) : -1;
    } else {
        // The replies that clients have cached link to the last port.
        port = bindPort(server, QUrl(settings.value("domains/tilboapiorv").toString()).port(0));
        if (port < 0)
            port = bindPort(server, 0);
    }
    if (port < 0)
        return fail("cannot listen on port " + parser.value(portOption));

    const QString base = QString("http://%1:%2").arg(Loopback).arg(port);
    if (!publish(settings, base, *keys))
        return fail("cannot write " + settings.fileName());

    Service service(folder, *keys, base);
    service.addRoutes(server);
    const std::jthread listener([&server] {
        server.listen_after_bind();
        std::_Exit(fail("stopped listening"));
    });
    std::printf("listening on %s\n", qPrintable(base));
    std::fflush(stdout);
    return application.exec();
}
