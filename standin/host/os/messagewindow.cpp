/*
 * Receives byte messages on a local socket that is named after a window class.
 * createMessageWindow() claims the name and listens; data on a connection then goes through
 * readMessages(), which passes complete messages to the handler and answers each with one byte. A
 * message is a 64-bit number and a 32-bit payload size, both little-endian, followed by the
 * payload.
 */
#include "os/messagewindow.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtEndian>

#include <cerrno>
#include <memory>

namespace os {

namespace {

constexpr int HeaderSize = sizeof(quint64) + sizeof(quint32);
constexpr int ProbeTimeoutMs = 500;

void readMessages(QLocalSocket *socket, const CopyDataHandler &handler)
{
    while (socket->bytesAvailable() >= HeaderSize) {
        // Peeking leaves an incomplete message in the buffer: for a payload of 100 bytes nothing
        // is taken until 112 have arrived.
        const QByteArray header = socket->peek(HeaderSize);
        const auto size = qFromLittleEndian<quint32>(header.constData() + sizeof(quint64));
        // Checked before waiting for the payload, so that an oversized one is not collected in
        // memory first.
        if (size > MaxCopyDataSize) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < HeaderSize + size)
            return;
        socket->skip(HeaderSize);
        handler(qFromLittleEndian<quint64>(header.constData()), socket->read(size));
        // The byte follows the handler's return, so a sender that waits for it knows the handler
        // has run.
        socket->putChar(1);
        socket->flush();
    }
}

bool isServed(const QString &path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    // Blocks the calling thread for up to half a second.
    return probe.waitForConnected(ProbeTimeoutMs);
}

} // namespace

QString messageWindowPath(const QString &className)
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + className;
}

QObject *createMessageWindow(const QString &className, const QString &windowName, CopyDataHandler handler)
{
    // A socket that a dead process left behind is replaced; a live one keeps its name.
    const QString path = messageWindowPath(className);
    if (isServed(path)) {
        // The reason for the null result travels in errno, where lastError() reads it.
        errno = EADDRINUSE;
        return nullptr;
    }
    // Must follow the probe: removing first would take the name from a live server.
    QLocalServer::removeServer(path);

    auto server = std::make_unique<QLocalServer>();
    server->setObjectName(windowName);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path))
        return nullptr;
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(),
                     [server = server.get(), handler = std::move(handler)] {
                         // One signal can stand for several waiting connections, so the loop takes
                         // them all.
                         while (QLocalSocket *socket = server->nextPendingConnection()) {
                             QObject::connect(socket, &QLocalSocket::readyRead, socket,
                                              [socket, handler] { readMessages(socket, handler); });
                             QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                         }
                     });
    // The server has no parent, so the caller owns it.
    return server.release();
}

} // namespace os
