#include "standin/companions/ktilbobase/network.h"

#include <QJsonDocument>
#include <QUuid>

#include <memory>
#include <utility>

namespace standin {
namespace {

QByteArray formEncoded(const QVariantMap &fields)
{
    QByteArrayList items;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        items.append(QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value().toString()));
    return items.join('&');
}

QByteArray contentType(const QByteArray &body, bool isRaw)
{
    if (isRaw)
        return "application/octet-stream";
    return QJsonDocument::fromJson(body).isNull() ? "application/x-www-form-urlencoded" : "application/json";
}

HttpRequest makeRequest(const QUrl &url, const QVariantMap &options, IKTilboNetWork::Method method, int timeout,
                        int retries, bool followsRedirects)
{
    HttpRequest request;
    request.url = url;
    request.isPost = method != IKTilboNetWork::Method::Get;
    request.timeout = timeout;
    request.retries = retries;
    request.followsRedirects = followsRedirects;

    const QVariantMap headers = options.value("header").toMap();
    for (auto it = headers.begin(); it != headers.end(); ++it)
        request.headers.insert(it.key().toLatin1(), it.value().toString().toUtf8());

    const QVariant data = options.value("data");
    const QByteArray fields = formEncoded(data.toMap());
    if (!request.isPost) {
        if (!fields.isEmpty())
            request.url.setQuery(url.hasQuery() ? url.query(QUrl::FullyEncoded) + '&' + fields : QString(fields));
        return request;
    }

    request.body = fields.isEmpty() ? data.toByteArray() : fields;
    if (!QStringList(headers.keys()).contains("Content-Type", Qt::CaseInsensitive))
        request.headers.insert("Content-Type", contentType(request.body, options.value("bRawData").toBool()));
    return request;
}

/// Cuts a stream into its non-empty lines. It works on bytes, since a piece may end inside a character.
class LineBatcher
{
public:
    LineBatcher(IKTilboNetWork::LinesCallback callback, int minimumBatch)
        : m_callback(std::move(callback))
        , m_minimumBatch(minimumBatch)
    {}

    void add(const QByteArray &piece)
    {
        const QByteArrayList parts = piece.split('\n');
        m_unfinished += parts.first();
        for (const QByteArray &part : parts.mid(1)) {
            endLine();
            m_unfinished = part;
        }
        if (m_lines.size() >= m_minimumBatch)
            deliver();
    }

    void finish()
    {
        endLine();
        deliver();
    }

private:
    void endLine()
    {
        if (m_unfinished.endsWith('\r'))
            m_unfinished.chop(1);
        if (!m_unfinished.isEmpty())
            m_lines.append(QString::fromUtf8(m_unfinished));
    }

    void deliver()
    {
        const QStringList lines = std::exchange(m_lines, {});
        if (m_callback && !lines.isEmpty())
            m_callback(lines);
    }

    IKTilboNetWork::LinesCallback m_callback;
    int m_minimumBatch;
    QByteArray m_unfinished;
    QStringList m_lines;
};

} // namespace

void Network::request(const QUrl &url, const QVariantMap &options, Method method, const ReplyCallback &reply,
                      const FailureCallback &failure, int timeout, int retries, int followRedirects)
{
    HttpHandlers handlers;
    handlers.finished = [reply](const QByteArray &body) {
        if (reply)
            reply(body);
    };
    send(makeRequest(url, options, method, timeout, retries, followRedirects), std::move(handlers), failure);
}

QString Network::requestStream(const QUrl &url, const QVariantMap &options, Method method, const LinesCallback &lines,
                               const FinishedCallback &finished, const FailureCallback &failure, int minimumBatch,
                               int timeout, int retries, int followRedirects)
{
    HttpRequest request = makeRequest(url, options, method, timeout, retries, followRedirects);
    request.isTimeoutRenewed = true;

    const auto batcher = std::make_shared<LineBatcher>(lines, minimumBatch);
    HttpHandlers handlers;
    handlers.received = [batcher](const QByteArray &piece, qint64, qint64) { batcher->add(piece); };
    handlers.finished = [batcher, finished](const QByteArray &) {
        batcher->finish();
        if (finished)
            finished();
    };
    send(request, std::move(handlers), failure);
    return QUuid::createUuid().toString(QUuid::Id128);
}

void Network::send(const HttpRequest &request, HttpHandlers handlers, const FailureCallback &failure)
{
    handlers.failed = [failure](const ktilboresnetwork::DownloadFailInfo &info) {
        if (failure)
            failure(info);
    };
    if (HttpClient *client = m_client.get())
        client->send(request, std::move(handlers));
}

} // namespace standin
