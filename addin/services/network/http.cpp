#include "services/network/http.h"

#include "companions/iktilbocorelite.h"
#include "dizaver/kdcinfoc.h"
#include "services/companions/companions.h"
#include "services/host/client.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace {

using Method = IKTilboNetWork::Method;

constexpr int requestTimeout = 5000;
constexpr int noRetries = 0;
constexpr int followRedirects = 1;
constexpr int lineByLine = 1;

void addItems(QUrlQuery &query, const QVariantMap &items)
{
    for (auto it = items.begin(); it != items.end(); ++it)
        query.addQueryItem(it.key(), it.value().toString());
}

QUrl markedUrl(const QString &text, const QVariantMap &items = {})
{
    QUrl url(text, QUrl::TolerantMode);
    QUrlQuery query(url);
    query.addQueryItem("rmsp", moduleRmsp());
    addItems(query, items);
    url.setQuery(query);
    return url;
}

QVariantMap postOptions(QVariantMap headers, const QVariantMap &data, BodyKind bodyKind)
{
    QByteArray body;
    if (bodyKind == BodyKind::Form) {
        QUrlQuery form;
        addItems(form, data);
        body = form.query(QUrl::FullyEncoded).toLatin1();
        headers.insert("Content-Type", "application/x-www-form-urlencoded");
    } else if (bodyKind == BodyKind::Json) {
        body = QJsonDocument::fromVariant(data).toJson(QJsonDocument::Compact);
        headers.insert("Content-Type", "application/json");
    }
    if (bodyKind == BodyKind::Form || bodyKind == BodyKind::Json) {
        const IKTilboAccount *account = tilboAccount();
        headers.insert("Cookie", account ? account->cookie() : QString());
    }
    return {{"data", body}, {"header", headers}, {"bRawData", true}};
}

IKTilboNetWork::FailureCallback forwardTo(const RequestFailureCallback &failure)
{
    return [failure](ktilboresnetwork::DownloadFailInfo info) {
        if (failure)
            failure(info);
    };
}

} // namespace

QString rmsp(const QString &component)
{
    return QString("pc_%1_app_%2_%3_%4")
        .arg(component, KDcInfoCDetail::getVersion(), KDcInfoCDetail::getMC(), KDcInfoCDetail::getHdid());
}

QString moduleRmsp()
{
    return rmsp(PluginName);
}

void httpGet(const QString &url, const QVariantMap &query, const IKTilboNetWork::ReplyCallback &reply,
             const RequestFailureCallback &failure)
{
    if (IKTilboNetWork *network = tilboNetWork()) {
        network->request(markedUrl(url, query), {}, Method::Get, reply, forwardTo(failure), requestTimeout, noRetries,
                         followRedirects);
    }
}

void httpPost(const QString &url, const QVariantMap &headers, const QVariantMap &data, BodyKind bodyKind,
              const IKTilboNetWork::ReplyCallback &reply, const RequestFailureCallback &failure)
{
    if (IKTilboNetWork *network = tilboNetWork()) {
        network->request(markedUrl(url), postOptions(headers, data, bodyKind), Method::Post, reply, forwardTo(failure),
                         requestTimeout, noRetries, followRedirects);
    }
}

void httpPost(const QString &url, const QVariantMap &data, BodyKind bodyKind,
              const IKTilboNetWork::ReplyCallback &reply, const RequestFailureCallback &failure)
{
    httpPost(url, {}, data, bodyKind, reply, failure);
}

void httpPostStream(const QString &url, const QVariantMap &headers, const QVariantMap &data, BodyKind bodyKind,
                    const IKTilboNetWork::LinesCallback &lines, const IKTilboNetWork::FinishedCallback &finished,
                    const RequestFailureCallback &failure)
{
    if (IKTilboNetWork *network = tilboNetWork()) {
        network->requestStream(markedUrl(url), postOptions(headers, data, bodyKind), Method::StreamPost, lines,
                               finished, forwardTo(failure), lineByLine, requestTimeout, noRetries, followRedirects);
    }
}
