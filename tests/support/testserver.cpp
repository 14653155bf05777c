/*
 * Serves scripted HTTP replies on a local port, or passes requests on to another server and hands
 * back its answers. A request is read until complete, recorded, and matched to a handler whose
 * Reply says what to send and when. Private::answer() works that off in steps: hold, delay, then
 * the kind of reply. Held work waits in a list until release(). A connection carries one reply and
 * is then closed.
 */
#include "support/testserver.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <optional>
#include <utility>

using Reply = TestServer::Reply;
using Request = TestServer::Request;

namespace {

bool matches(const QString &pattern, const QString &path)
{
    return pattern.endsWith('*') ? path.startsWith(pattern.chopped(1)) : path == pattern;
}

/// Nothing while the request is incomplete.
std::optional<Request> parseRequest(const QByteArray &bytes)
{
    const int headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QByteArrayList lines = bytes.left(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    Request request{start.value(0), QUrl::fromEncoded(start.value(1)), {}, bytes.mid(headEnd + 4)};
    // Names are stored in lower case, so lookups work however the client spelled them. Trimming
    // also removes the carriage return left by splitting at line feeds.
    for (const QByteArray &line : qAsConst(lines)) {
        const int colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // With a content length of 10 and 4 bytes of body so far, the request is still incomplete.
    // Without that header the length counts as 0, and the head alone is enough.
    if (request.body.size() < request.headers.value("content-length").toInt())
        return std::nullopt;
    return request;
}

QByteArray head(const Reply &reply)
{
    QMap<QByteArray, QByteArray> headers{{"Content-Length", QByteArray::number(reply.body.size())},
                                         {"Connection", "close"}};
    // The reply's own headers replace the defaults above, but only when spelled the same, since
    // the map compares names by case.
    headers.insert(reply.headers);
    QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.code) + " Scripted\r\n";
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        text += it.key() + ": " + it.value() + "\r\n";
    return text + "\r\n";
}

} // namespace

QJsonObject Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

Reply Reply::ok(const QByteArray &body)
{
    Reply reply;
    reply.body = body;
    return reply;
}

Reply Reply::json(const QJsonObject &body)
{
    Reply reply = ok(QJsonDocument(body).toJson(QJsonDocument::Compact));
    reply.headers.insert("Content-Type", "application/json");
    return reply;
}

Reply Reply::data(const QJsonObject &data)
{
    return json({{"result", "ok"}, {"data", data}});
}

Reply Reply::status(int code)
{
    Reply reply;
    reply.code = code;
    return reply;
}

Reply Reply::redirect(const QString &location, int code)
{
    Reply reply = status(code);
    reply.headers.insert("Location", location.toUtf8());
    return reply;
}

Reply Reply::stall()
{
    // The client hears nothing until release(), and then gets the 504.
    return status(504).held();
}

Reply Reply::cut(const QByteArray &body)
{
    Reply reply = ok(body);
    reply.kind = Kind::Cut;
    return reply;
}

Reply Reply::garbage()
{
    // Sent as it stands, without a status line or headers.
    Reply reply = ok("\x01\xfe not a reply \xff\r\n\r\n");
    reply.kind = Kind::Raw;
    return reply;
}

Reply Reply::forward(const Rework &rework)
{
    Reply reply;
    reply.rework = rework;
    reply.kind = Kind::Forward;
    return reply;
}

Reply Reply::delayed(int milliseconds) const
{
    // Works on a copy, so a reply can be kept and varied, and the modifiers can be chained.
    Reply reply = *this;
    reply.delay = milliseconds;
    return reply;
}

Reply Reply::held() const
{
    Reply reply = *this;
    reply.isHeld = true;
    return reply;
}

Reply Reply::heldAfter(int bytes) const
{
    Reply reply = *this;
    reply.pauseAfter = bytes;
    return reply;
}

class TestServer::Private
{
public:
    Reply replyFor(const Request &request) const
    {
        const QString path = request.url.path();
        if (scripts.contains(path))
            return scripts[path](request);
        QString best;
        for (const QString &pattern : scripts.keys()) {
            if (matches(pattern, path) && pattern.size() > best.size())
                best = pattern;
        }
        return best.isEmpty() ? Reply::forward() : scripts[best](request);
    }

    void answer(QTcpSocket *socket, const Request &request, Reply reply)
    {
        // Each step clears its own mark before it defers the rest, so the next pass through
        // answer() gets past it. For a reply that is both held and delayed, the delay starts at
        // release.
        if (std::exchange(reply.isHeld, false))
            return waiting.append({socket, [=, this] { answer(socket, request, reply); }});
        // The socket is the timer's context, so the answer is dropped if the connection goes
        // first.
        if (const int delay = std::exchange(reply.delay, 0))
            return QTimer::singleShot(delay, socket, [=, this] { answer(socket, request, reply); });

        switch (reply.kind) {
        case Reply::Kind::Forward:
            return forward(socket, request, reply.rework);
        case Reply::Kind::Raw:
            return finish(socket, reply.body);
        case Reply::Kind::Cut:
            // The head still announces the full length: a body of 10 bytes promises 10 and
            // delivers 5 before the connection closes.
            return finish(socket, head(reply) + reply.body.left(reply.body.size() / 2));
        case Reply::Kind::Whole:
            if (reply.pauseAfter < 0)
                return finish(socket, head(reply) + reply.body);
            // With a pause after 3, "abcdef" sends the head and "abc" now, and "def" on release.
            socket->write(head(reply) + reply.body.left(reply.pauseAfter));
            waiting.append({socket, [=] { finish(socket, reply.body.mid(reply.pauseAfter)); }});
        }
    }

    static void finish(QTcpSocket *socket, const QByteArray &bytes)
    {
        socket->write(bytes);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
    }

    void forward(QTcpSocket *socket, const Request &request, const Reply::Rework &rework)
    {
        if (upstream.isEmpty())
            return answer(socket, request, Reply::status(404));

        QNetworkRequest outgoing(QUrl::fromEncoded(upstream + request.url.toEncoded()));
        for (auto it = request.headers.begin(); it != request.headers.end(); ++it) {
            // The host header names this server, not the one upstream. Without the client's
            // accept-encoding, Qt negotiates compression itself and unpacks the body, which must
            // be plain text for the search below.
            if (it.key() != "host" && it.key() != "accept-encoding")
                outgoing.setRawHeader(it.key(), it.value());
        }
        if (!manager)
            manager = std::make_unique<QNetworkAccessManager>();
        QNetworkReply *incoming =
            request.method == "POST" ? manager->post(outgoing, request.body) : manager->get(outgoing);
        // Tied to the network reply itself, so it is freed even when the client's socket has gone
        // and the handler below no longer runs.
        QObject::connect(incoming, &QNetworkReply::finished, incoming, &QObject::deleteLater);
        QObject::connect(incoming, &QNetworkReply::finished, socket, [=, this] {
            const int code = incoming->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // A code of 0 means that no HTTP answer came at all, which the client sees as a 502.
            Reply reply = Reply::status(code ? code : 502);
            reply.body = incoming->readAll();
            reply.headers.insert("Content-Type", incoming->rawHeader("Content-Type"));
            // A file must keep its digest.
            if (reply.body.contains("\"result\""))
                reply.body.replace(upstream, address);
            // A rework gets only the body, and its result replaces the whole reply, code and
            // headers included. The result goes through answer() again, so it may be held or
            // delayed in turn.
            answer(socket, request, rework ? rework(reply.body) : reply);
        });
    }

    QByteArray address;
    QByteArray upstream;
    QMap<QString, Handler> scripts;
    QList<Request> requests;
    // Guarded pointers, as a client may hang up while its answer waits.
    QList<QPair<QPointer<QTcpSocket>, std::function<void()>>> waiting;
    std::unique_ptr<QNetworkAccessManager> manager;
    QTcpServer listener;
};

TestServer::TestServer()
    : d(std::make_unique<Private>())
{
    // No port is given, so the system picks a free one and servers in parallel tests do not
    // collide.
    if (!d->listener.listen(QHostAddress::LocalHost))
        qFatal("The test server cannot listen: %s", qPrintable(d->listener.errorString()));
    d->address = "http://127.0.0.1:" + QByteArray::number(d->listener.serverPort());

    connect(&d->listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = d->listener.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // Peeking leaves the bytes in the socket, so an incomplete request is parsed again
                // from its start when more arrives.
                const std::optional<Request> request = parseRequest(socket->peek(socket->bytesAvailable()));
                if (!request)
                    return;
                socket->readAll();
                // Recorded before the handler runs, so the handler can already find it in
                // requests(). The signal comes last, when the reply has been sent, deferred or
                // forwarded.
                d->requests.append(*request);
                d->answer(socket, *request, d->replyFor(*request));
                emit requestReceived();
            });
        }
    });
}

TestServer::~TestServer() = default;

QString TestServer::url(const QString &path) const
{
    return d->address + path;
}

void TestServer::script(const QString &path, const Reply &reply)
{
    script(path, [reply](const Request &) { return reply; });
}

void TestServer::script(const QString &path, const Handler &handler)
{
    // Replaces an earlier handler for the same path. Replies already held or delayed keep what
    // they were given.
    d->scripts.insert(path, handler);
}

void TestServer::unscript(const QString &path)
{
    d->scripts.remove(path);
}

void TestServer::forwardTo(const QString &baseUrl)
{
    d->upstream = baseUrl.toUtf8();
}

void TestServer::release()
{
    // The list is emptied first, so work that is put off again while resuming waits for the next
    // call. A reply both held and paused midway thus needs two releases.
    for (const auto &[socket, resume] : std::exchange(d->waiting, {})) {
        if (socket)
            resume();
    }
}

QList<Request> TestServer::requests(const QString &path) const
{
    QList<Request> found;
    for (const Request &request : qAsConst(d->requests)) {
        if (matches(path, request.url.path()))
            found.append(request);
    }
    return found;
}

#include "moc_testserver.cpp"
