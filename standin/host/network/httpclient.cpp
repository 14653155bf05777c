#include "standin/host/network/httpclient.h"

#include "standin/host/core/environment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <utility>

using ktilboresnetwork::DownloadFailInfo;
using ktilboresnetwork::FailKind;

namespace standin {
namespace {

constexpr int defaultTimeout = 20000;
constexpr int redirectLimit = 8;

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    const int port = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(port) == b.port(port);
}

// Pages choose headers, and a line break in one would let them write a request of their own.
bool areHeadersSound(const QMap<QByteArray, QByteArray> &headers)
{
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        const QByteArray line = it.key() + it.value();
        if (line.contains('\r') || line.contains('\n') || line.contains('\0'))
            return false;
    }
    return true;
}

void removeHeaders(QMap<QByteArray, QByteArray> &headers, const QByteArrayList &lowerCaseNames)
{
    for (auto it = headers.begin(); it != headers.end();)
        it = lowerCaseNames.contains(it.key().toLower()) ? headers.erase(it) : std::next(it);
}

/// One request with its redirects and retries. Deletes itself when it ends.
class Transfer : public QObject
{
public:
    Transfer(QNetworkAccessManager *manager, const HttpRequest &request, HttpHandlers handlers, QObject *parent)
        : QObject(parent)
        , m_manager(manager)
        , m_request(request)
        , m_handlers(std::move(handlers))
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { fail(FailKind::Timeout, "The request timed out"); });
        const int minimumTimeout = Environment::setting("common/minimumTimeout").toInt();
        m_timer.start(std::max(request.timeout > 0 ? request.timeout : defaultTimeout, minimumTimeout));
        send();
    }

    ~Transfer() override { dropReply(); }

    /// Hands over the handlers; the transfer itself calls none from here on.
    HttpHandlers end()
    {
        m_timer.stop();
        dropReply();
        deleteLater();
        return std::exchange(m_handlers, {});
    }

private:
    void send()
    {
        dropReply();
        if (!isWebAddress(m_request.url))
            return refuse("Only http and https addresses are supported");
        if (!areHeadersSound(m_request.headers))
            return refuse("A header holds a line break");

        QNetworkRequest request(m_request.url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        if (m_request.isUrgent)
            request.setPriority(QNetworkRequest::HighPriority);
        for (auto it = m_request.headers.cbegin(); it != m_request.headers.cend(); ++it)
            request.setRawHeader(it.key(), it.value().isNull() ? QByteArray("") : it.value()); // Null would unset it.

        m_reply = m_request.isPost ? m_manager->post(request, m_request.body) : m_manager->get(request);
        connect(m_reply, &QNetworkReply::readyRead, this, &Transfer::onReadyRead);
        connect(m_reply, &QNetworkReply::finished, this, &Transfer::onFinished);
    }

    void refuse(const QString &reason)
    {
        m_timer.stop();
        QTimer::singleShot(0, this, [this, reason] { fail(FailKind::InvalidRequest, reason); });
    }

    int status() const { return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0; }
    bool isSuccessStatus() const { return status() / 100 == 2; }

    void onReadyRead()
    {
        const QByteArray piece = m_reply->readAll();
        if (!isSuccessStatus())
            return;
        if (m_request.isTimeoutRenewed)
            m_timer.start();

        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 total = length.isValid() ? length.toLongLong() : -1;
        if (qMax<qint64>(total, m_body.size() + piece.size()) > m_request.sizeLimit)
            return fail(FailKind::BadReply, "The reply is too large");

        m_body += piece;
        // A copy, because the handler may run an event loop in which this transfer ends.
        if (const auto received = m_handlers.received)
            received(piece, m_body.size(), total);
    }

    void onFinished()
    {
        const QUrl location = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!location.isEmpty() && m_request.followsRedirects)
            return redirect(m_request.url.resolved(location));
        if (status() >= 300)
            return fail(FailKind::HttpStatus, QString("The server answered with status %1").arg(status()));
        if (m_reply->error() != QNetworkReply::NoError || !isSuccessStatus()) {
            if (m_body.isEmpty() && m_request.retries-- > 0)
                return send();
            return fail(FailKind::Network, "The connection failed");
        }
        const QByteArray body = m_body;
        end().finished(body);
    }

    void redirect(const QUrl &target)
    {
        if (++m_redirects > redirectLimit)
            return fail(FailKind::BadReply, "Too many redirects");
        if (m_request.url.scheme() == "https" && target.scheme() != "https")
            return fail(FailKind::BadReply, "The redirect would give up encryption");

        if (!isSameOrigin(m_request.url, target))
            removeHeaders(m_request.headers, {"cookie", "authorization", "host"});
        const bool keepsMethod = status() == 307 || status() == 308;
        if (!keepsMethod) {
            m_request.isPost = false;
            removeHeaders(m_request.headers, {"content-type", "content-length"});
        }
        m_request.url = target;
        send();
    }

    void fail(FailKind kind, const QString &text)
    {
        DownloadFailInfo failure = makeFailure(kind, m_request.url, text);
        failure.statusCode = status();
        if (kind == FailKind::Timeout) {
            failure.errorCode = QNetworkReply::TimeoutError;
        } else if (m_reply && m_reply->error() != QNetworkReply::NoError) {
            failure.errorCode = m_reply->error();
            failure.detail = m_reply->errorString();
        }
        // A refusal is delivered later, and the transfer may have been dropped meanwhile.
        if (const auto failed = end().failed)
            failed(failure);
    }

    void dropReply()
    {
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        if (!reply)
            return;
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }

    QNetworkAccessManager *m_manager;
    HttpRequest m_request;
    HttpHandlers m_handlers;
    QNetworkReply *m_reply = nullptr;
    QTimer m_timer;
    QByteArray m_body;
    int m_redirects = 0;
};

} // namespace

DownloadFailInfo makeFailure(FailKind kind, const QUrl &url, const QString &text)
{
    DownloadFailInfo failure;
    failure.failKind = kind;
    failure.url = url.toString(QUrl::RemovePassword);
    failure.description = text;
    failure.detail = text;
    return failure;
}

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager)
{}

HttpClient::~HttpClient()
{
    // The transfers first: their replies belong to the manager.
    qDeleteAll(QObjectList(children()));
    delete m_manager;
}

void HttpClient::send(const HttpRequest &request, HttpHandlers handlers)
{
    new Transfer(m_manager, request, std::move(handlers), this);
}

void HttpClient::dropTransfers()
{
    for (QObject *transfer : children())
        static_cast<Transfer *>(transfer)->end();
}

} // namespace standin
