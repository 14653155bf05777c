#pragma once

#include "companions/downloadfailinfo.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>

/// The HTTP client: entry "GetTilboNetWork" of the module "ktilbobase".
///
/// Options: "header" maps header names to texts; "data" is the body of a POST (bytes or text as they are, a map
/// form-encoded) or, as a map, further query items of a GET; "bRawData" forbids guessing a content type.
/// The timeout counts milliseconds, and 0 means the client's own. Callbacks run later, on the UI thread, and may be
/// empty. Nothing is retried by default.
class IKTilboNetWork
{
public:
    enum class Method { Get = 1, Post = 2, StreamPost = 6 };

    using ReplyCallback = std::function<void(const QByteArray &body)>;
    using LinesCallback = std::function<void(const QStringList &lines)>;
    using FinishedCallback = std::function<void()>;
    using FailureCallback = std::function<void(ktilboresnetwork::DownloadFailInfo)>;

    /// Ends in exactly one of reply and failure.
    virtual void request(const QUrl &url, const QVariantMap &options, Method method, const ReplyCallback &reply,
                         const FailureCallback &failure, int timeout, int retries = 0, int followRedirects = 1) = 0;

    /// Hands over the reply's lines as they arrive, in batches of at least minimumBatch (the last may be shorter),
    /// and ends in exactly one of finished and failure. Returns the request's id.
    virtual QString requestStream(const QUrl &url, const QVariantMap &options, Method method,
                                  const LinesCallback &lines, const FinishedCallback &finished,
                                  const FailureCallback &failure, int minimumBatch, int timeout, int retries = 0,
                                  int followRedirects = 1) = 0;

protected:
    ~IKTilboNetWork() = default;
};
