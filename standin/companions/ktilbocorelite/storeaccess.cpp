#include "standin/companions/ktilbocorelite/storeaccess.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/kdomainmgr.h"
#include "hullkit/kxapplication.h"
#include "standin/host/network/httpclient.h"
#include "standin/host/network/untilquit.h"

#include <QPointer>

namespace standin {

QString storeAddress(const QString &path)
{
    return KxApplication::instance()->getDomainMgr()->getDomainUrl("tilboapiorv") + path;
}

void fetch(const QUrl &url, QObject *owner, const std::function<void(const QByteArray &)> &done)
{
    static UntilQuit<HttpClient> shared;
    HttpClient *client = shared.get();
    if (!client)
        return;

    HttpRequest request;
    request.url = url;
    HttpHandlers handlers;
    handlers.finished = [guard = QPointer(owner), done](const QByteArray &body) {
        if (guard)
            done(body);
    };
    handlers.failed = [finished = handlers.finished](const ktilboresnetwork::DownloadFailInfo &) { finished({}); };
    client->send(request, std::move(handlers));
}

QJsonObject replyData(const QByteArray &body)
{
    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(body);
    return reply["result"] == "ok" ? reply["data"].toObject() : QJsonObject();
}

} // namespace standin
