#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

/// A loopback HTTP server that does what the test tells it, and remembers what it was asked.
/// It runs on the test's own event loop. A path without a script goes to the forwardTo() address, or else gets a 404.
///
///     TestServer server;
///     server.forwardTo(storeAddress);
///     server.script("/deliver/meta/v2/rec", TestServer::Reply::status(500));
class TestServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QUrl url;                             ///< Path and query.
        QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
        QByteArray body;

        QJsonObject json() const;
    };

    struct Reply
    {
        enum class Kind { Whole, Cut, Raw, Forward };
        using Rework = std::function<Reply(const QByteArray &body)>;

        static Reply ok(const QByteArray &body);
        static Reply json(const QJsonObject &body);
        /// {"result": "ok", "data": data}
        static Reply data(const QJsonObject &data);
        static Reply status(int code);
        static Reply redirect(const QString &location, int code = 302);
        /// Says nothing until release().
        static Reply stall();
        /// Promises the whole body, sends half, and hangs up.
        static Reply cut(const QByteArray &body);
        /// Bytes that are not HTTP.
        static Reply garbage();
        /// Whatever the forwardTo() address answers, or what `rework` makes of that answer's body.
        static Reply forward(const Rework &rework = {});

        Reply delayed(int milliseconds) const;
        /// Waits for release() before the first byte.
        Reply held() const;
        /// Waits for release() after that many bytes of the body.
        Reply heldAfter(int bytes) const;

        Kind kind = Kind::Whole;
        int code = 200;
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
        int delay = 0;
        bool isHeld = false;
        int pauseAfter = -1;
        Rework rework;
    };

    using Handler = std::function<Reply(const Request &)>;

    TestServer();
    ~TestServer() override;

    /// "http://127.0.0.1:<port>" and the path.
    QString url(const QString &path = {}) const;

    /// A path that ends in '*' stands for all that begin like it; the longest match wins.
    void script(const QString &path, const Reply &reply);
    void script(const QString &path, const Handler &handler);
    void unscript(const QString &path);
    /// The other server's address is replaced by this one's in its JSON replies, so that downloads come here too.
    void forwardTo(const QString &baseUrl);
    /// Lets every reply that is waiting go on.
    void release();

    /// The requests so far whose path matches, '*' as in script().
    QList<Request> requests(const QString &path = "*") const;
    int count(const QString &path = "*") const { return requests(path).size(); }

signals:
    void requestReceived();

private:
    class Private;
    std::unique_ptr<Private> d;
};
