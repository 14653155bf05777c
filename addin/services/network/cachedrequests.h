#pragma once

#include "services/network/http.h"

#include <functional>

// Requests with the response cache in front. A live entry answers before the function returns. A reply from the
// network is stored only when the caller's callback accepts it by returning true.

using AcceptReplyCallback = std::function<bool(const QByteArray &body)>;
using AcceptLinesCallback = std::function<bool(const QStringList &lines)>;

void cachedGetRequest(const QString &url, const QVariantMap &query, const QString &key, qint64 ttlSeconds,
                      const AcceptReplyCallback &onReply, const RequestFailureCallback &onFailure);

/// The address itself is the key.
void cachedGetByUrl(const QString &url, const AcceptReplyCallback &onReply, const RequestFailureCallback &onFailure);

/// Sends data as JSON.
void cachedPostRequest(const QString &url, const QVariantMap &headers, const QVariantMap &data, const QString &key,
                       qint64 ttlSeconds, const AcceptReplyCallback &onReply, const RequestFailureCallback &onFailure);

/// One rejected batch keeps the whole stream out of the cache. A cached stream arrives as one batch.
void postStreamWithCache(const QString &url, const QVariantMap &headers, const QVariantMap &data, const QString &key,
                         qint64 ttlSeconds, const AcceptLinesCallback &onLines, const std::function<void()> &onFinished,
                         const RequestFailureCallback &onFailure);
