#pragma once

#include "companions/iktilbonetwork.h"
#include "standin/host/network/httpclient.h"
#include "standin/host/network/untilquit.h"

namespace standin {

/// The HTTP client that add-ins and their pages share.
class Network final : public IKTilboNetWork
{
public:
    void request(const QUrl &url, const QVariantMap &options, Method method, const ReplyCallback &reply,
                 const FailureCallback &failure, int timeout, int retries, int followRedirects) override;
    QString requestStream(const QUrl &url, const QVariantMap &options, Method method, const LinesCallback &lines,
                          const FinishedCallback &finished, const FailureCallback &failure, int minimumBatch,
                          int timeout, int retries, int followRedirects) override;

private:
    void send(const HttpRequest &request, HttpHandlers handlers, const FailureCallback &failure);

    UntilQuit<HttpClient> m_client;
};

} // namespace standin
