#include "services/network/cachedrequests.h"

#include "dizaver/jsonhelper.h"
#include "services/network/responsecache.h"

#include <memory>

namespace {

/// Empty on a miss.
QByteArray cachedBody(const QString &key)
{
    QString value;
    return readCachedResponse(key, value) ? value.toUtf8() : QByteArray();
}

bool answerFromCache(const QString &key, const AcceptReplyCallback &onReply)
{
    const QByteArray body = cachedBody(key);
    if (body.isEmpty())
        return false;
    if (onReply)
        onReply(body);
    return true;
}

IKTilboNetWork::ReplyCallback storeWhenAccepted(const QString &key, qint64 ttlSeconds,
                                                const AcceptReplyCallback &onReply)
{
    return [key, ttlSeconds, onReply](const QByteArray &body) {
        if (onReply && onReply(body))
            storeCachedResponse(key, QString::fromUtf8(body), ttlSeconds);
    };
}

} // namespace

void cachedGetRequest(const QString &url, const QVariantMap &query, const QString &key, qint64 ttlSeconds,
                      const AcceptReplyCallback &onReply, const RequestFailureCallback &onFailure)
{
    if (!answerFromCache(key, onReply))
        httpGet(url, query, storeWhenAccepted(key, ttlSeconds, onReply), onFailure);
}

void cachedGetByUrl(const QString &url, const AcceptReplyCallback &onReply, const RequestFailureCallback &onFailure)
{
    cachedGetRequest(url, {}, url, responseTtlSeconds, onReply, onFailure);
}

void cachedPostRequest(const QString &url, const QVariantMap &headers, const QVariantMap &data, const QString &key,
                       qint64 ttlSeconds, const AcceptReplyCallback &onReply, const RequestFailureCallback &onFailure)
{
    if (!answerFromCache(key, onReply))
        httpPost(url, headers, data, BodyKind::Json, storeWhenAccepted(key, ttlSeconds, onReply), onFailure);
}

void postStreamWithCache(const QString &url, const QVariantMap &headers, const QVariantMap &data, const QString &key,
                         qint64 ttlSeconds, const AcceptLinesCallback &onLines, const std::function<void()> &onFinished,
                         const RequestFailureCallback &onFailure)
{
    if (const QByteArray body = cachedBody(key); !body.isEmpty()) {
        if (onLines)
            onLines(QVariant(JsonHelper::convertByteArrayToQJsonArray(body).toVariantList()).toStringList());
        if (onFinished)
            onFinished();
        return;
    }

    struct Stream
    {
        bool isAccepted = true;
        QStringList lines;
    };
    const auto stream = std::make_shared<Stream>();
    const auto collect = [stream, onLines](const QStringList &batch) {
        if (onLines && onLines(batch))
            stream->lines += batch;
        else
            stream->isAccepted = false;
    };
    const auto finish = [stream, key, ttlSeconds, onFinished] {
        if (stream->isAccepted && !stream->lines.isEmpty()) {
            const QString text = JsonHelper::convertQJsonToString(QJsonArray::fromStringList(stream->lines));
            storeCachedResponse(key, text, ttlSeconds);
        }
        if (onFinished)
            onFinished();
    };
    httpPostStream(url, headers, data, BodyKind::Json, collect, finish, onFailure);
}
