#include "web/jsapi/kctwebviewjsapibase.h"

#include "companions/iktilbonetwork.h"
#include "dizaver/jsonhelper.h"
#include "dizaver/krsaencrypt.h"
#include "services/companions/companions.h"
#include "services/host/client.h"
#include "services/host/telemetrysender.h"
#include "services/network/http.h"
#include "services/objects/kcontextbinder.h"
#include "services/payload/precisedata.h"
#include "web/jsapi/kjscallresult.h"
#include "zorbit/settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>

namespace {

using ktilboresnetwork::DownloadFailInfo;
using Method = IKTilboNetWork::Method;

constexpr char TemplateServiceKey[] = "tilboapiorv";

/// What is remembered of a page's request until its answer comes.
struct PageRequest
{
    QString callback;
    QString url;
    Method method;
    qint64 startTime;
};

void reportApiVisit(const PageRequest &request, bool succeeded, qint64 endTime, int code, const QString &url)
{
    const bool hasQuery = !QUrl(url).query().isEmpty();
    postTelemetryEvent("tilbo_cloud_api_visit",
                       {{"mod_name", QCoreApplication::applicationName()},
                        {"app_id", "tilbo_chart"},
                        {"api_name", hasQuery ? url.section('?', 0, 0) : url},
                        {"uri", url},
                        {"try_count", "1"},
                        {"api_result", succeeded ? "1" : "0"},
                        {"trans_layer", "qt"},
                        {"tl_code", QString::number(code)},
                        {"duration", QString::number(endTime - request.startTime)},
                        {"timestamp", QString::number(request.startTime)},
                        {"al_method", request.method == Method::Get ? "get" : "post"}},
                       0, 0, succeeded ? KDcProbability::OneInHundred : KDcProbability::Always);
}

QVariantMap failureObject(const DownloadFailInfo &failure)
{
    return {{"result", "error"},
            {"error_code", static_cast<int>(failure.failKind)},
            {"status", "error"},
            {"url", failure.url},
            {"description", failure.description},
            {"error_message", failure.detail},
            {"network_error_code", failure.errorCode}};
}

/// Sends the outcome with the request's times, and returns the time of its end.
qint64 answerRequest(KCTWebViewJsApiBase *page, const PageRequest &request, QVariantMap outcome)
{
    const qint64 endTime = QDateTime::currentMSecsSinceEpoch();
    outcome["network_start_time"] = request.startTime;
    outcome["network_end_time"] = endTime;
    page->callbackToJS(request.callback, KCTWebViewJsApiBase::formatResult(outcome));
    return endTime;
}

void onHttpReplySucceeded(KCTWebViewJsApiBase *page, const PageRequest &request, const QByteArray &body)
{
    const qint64 endTime =
        answerRequest(page, request, {{"result", "ok"}, {"error_code", "SUCCESS"}, {"data", QString::fromUtf8(body)}});
    reportApiVisit(request, true, endTime, 0, request.url);
}

void onHttpReplyFailed(KCTWebViewJsApiBase *page, const PageRequest &request, const DownloadFailInfo &failure)
{
    const qint64 endTime = answerRequest(page, request, failureObject(failure));
    reportApiVisit(request, false, endTime, static_cast<int>(failure.failKind), failure.url);
}

/// Null, with the call refused, when the request cannot be made.
IKTilboNetWork *networkForCall(KxWebViewJSContext &context, bool hasTarget, int timeout)
{
    if (!hasTarget || callbackName(context).isEmpty() || timeout < 0) {
        setCallError(context, InvalidInputText);
        return nullptr;
    }
    IKTilboNetWork *network = tilboNetWork();
    if (!network)
        setCallError(context, "getTilboNetWork failed");
    return network;
}

void sendRequest(KCTWebViewJsApiBase *page, KxWebViewJSContext &context, const QVariantMap &options, Method method)
{
    const QString url = options["url"].toString();
    const int timeout = options["timeout"].toInt();
    IKTilboNetWork *network = networkForCall(context, !url.isEmpty(), timeout);
    if (!network)
        return;

    const PageRequest request{callbackName(context), url, method, QDateTime::currentMSecsSinceEpoch()};
    network->request(
        QUrl(url), options, method,
        KContextBinder(page, [=](const QByteArray &body) { onHttpReplySucceeded(page, request, body); }),
        KContextBinder(page, [=](const DownloadFailInfo &info) { onHttpReplyFailed(page, request, info); }), timeout);
}

/// Makes another page call in this one's stead; a refusal of that call is this one's answer.
void handOn(KCTWebViewJsApiBase *page, void (KCTWebViewJsApiBase::*call)(KxWebViewJSContext &),
            KxWebViewJSContext &context, const QVariantMap &request)
{
    KxWebViewJSContext next = makeCallContext(callbackName(context), request);
    (page->*call)(next);
    if (const QVariantMap refusal = next.result(); !refusal.isEmpty())
        setCallError(context, refusal["errormsg"].toString());
}

} // namespace

void KCTWebViewJsApiBase::httpGet(KxWebViewJSContext &context)
{
    sendRequest(this, context, parseContextArgs(context), Method::Get);
}

void KCTWebViewJsApiBase::httpPost(KxWebViewJSContext &context)
{
    sendRequest(this, context, parseContextArgs(context), Method::Post);
}

void KCTWebViewJsApiBase::httpPostJson(KxWebViewJSContext &context)
{
    QVariantMap request = parseContextArgs(context);
    request["data"] = ConvertJsonHelper::variantMapSerialize(request.value("data").toMap());
    sendRequest(this, context, request, Method::Post);
}

void KCTWebViewJsApiBase::checkNetwork(KxWebViewJSContext &context)
{
    KxWebViewJSContext options;
    const bool parsed = options.parse(context.getArray("params").value(0).toString());
    const int timeout = options.getValue("timeout").toInt();
    IKTilboNetWork *network = networkForCall(context, parsed, timeout);
    if (!network)
        return;

    const QString callback = callbackName(context);
    const auto onProbeSucceeded = [this, callback](const QByteArray &) {
        callbackToJS(callback, formatResult(QVariantMap{{"error_code", "SUCCESS"}}));
    };
    const auto onProbeFailed = [this, callback](const DownloadFailInfo &failure) {
        callbackToJS(callback, formatResult(failureObject(failure)));
    };
    network->request(QUrl(domainUrl(TemplateServiceKey)), {}, Method::Get, KContextBinder(this, onProbeSucceeded),
                     KContextBinder(this, onProbeFailed), timeout);
}

void KCTWebViewJsApiBase::proxyEncryptHttpPost(KxWebViewJSContext &context)
{
    QVariantMap request = parseContextArgs(context);
    QVariantMap data = request.value("data").toMap();
    if (const QVariantMap secret = request.take("encrypt_data").toMap(); !secret.isEmpty()) {
        const QString text = ConvertJsonHelper::variantMapSerialize(secret);
        QVariantMap sealed;
        encryptWithTilboBase(text, sealed);
        for (const char *key : {"kv", "sk", "en"})
            data[key] = sealed.value(key).toString();
        data["len"] = QString::number(text.length());
    }
    request["data"] = data;
    handOn(this, &KCTWebViewJsApiBase::httpPostJson, context, request);
}

void KCTWebViewJsApiBase::proxyRequestRecommend(KxWebViewJSContext &context)
{
    QVariantMap request = parseContextArgs(context);
    if (request.isEmpty())
        return setCallError(context, InvalidInputText);

    QUrl url(domainUrl(TemplateServiceKey) + "/proxy/recom/recommend/index_v2");
    url.setQuery(QUrlQuery{{"rmsp", moduleRmsp()}});
    request["url"] = url.toString();

    QVariantMap secret = request.value("data").toMap();
    request["data"] = QVariantMap{{"position", secret.take("position")}, {"mb_app", secret.take("mb_app")}};
    request["encrypt_data"] = secret;
    handOn(this, &KCTWebViewJsApiBase::proxyEncryptHttpPost, context, request);
}

void KCTWebViewJsApiBase::rsaEncrypt(KxWebViewJSContext &context)
{
    const QVariantMap data = parseContextArgs(context).value("data").toMap();
    if (data.isEmpty())
        return setCallError(context, InvalidInputText);

    QString encrypted;
    if (!KRsaEncrypt::rsaEncrypt(zorbit::serviceKey("pagePublicKey"), JsonHelper::variantMapSerialize(data).toUtf8(),
                                 encrypted))
        return setCallError(context, "encrypt failed");
    setResult(context, QVariantMap{{"encrypted", encrypted.remove('\r').remove('\n')}});
}
