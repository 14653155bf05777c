/*
 * Drives the page API's network calls from a blank page and checks each from up to three sides:
 * the JSON that reaches the page's "reply" function, the request that the scripted server
 * recorded, and the usage event that the host collected. The first group runs against the test
 * server alone. The second uses a fixture with a store, and lets the test server forward to it, so
 * that encrypted requests get a real answer while still being recorded. Server routes have to be
 * scripted before the page call that uses them, and a reply is awaited before the recorded request
 * or event is read.
 */
#include "web/jsapi/pagecalltest.h"

#include "dizaver/jsonhelper.h"
#include "services/network/http.h"
#include "standin/host/core/environment.h"

#include <QDateTime>
#include <QDir>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {

using NetworkCalls = PageCallTest;

TEST_F(NetworkCalls, ARequestIsAnsweredAndReported)
{
    server.script("/api", Reply::ok("grüße"));
    // Taken before the call, so it is a lower bound for the start time that the answer reports.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QString url = server.url("/api?a=1");
    EXPECT_EQ(page.call("httpGet", {{"url", url}, {"header", QVariantMap{{"X-Page", "1"}}}}, "reply"), QVariantMap());

    QVariantMap answer = page.nextJson("reply")["result"].toMap();
    // The two times differ on every run. Taking them out of the map lets the rest of the answer be
    // compared as a whole, so an extra field would fail too.
    const qint64 start = answer.take("network_start_time").toLongLong();
    const qint64 end = answer.take("network_end_time").toLongLong();
    EXPECT_TRUE(before <= start && start <= end);
    EXPECT_EQ(answer, QVariantMap({{"result", "ok"}, {"error_code", "SUCCESS"}, {"data", "grüße"}}));
    EXPECT_EQ(server.requests("/api").first().method, "GET");
    EXPECT_EQ(server.requests("/api").first().headers["x-page"], "1");

    TestHost::Event visit = host.events("tilbo_cloud_api_visit").value(0);
    // This field is dropped unchecked; the remaining ones must match exactly.
    visit.fields.remove("component");
    EXPECT_EQ(visit.probability, 100);
    // "api_name" is the address without its query, while "uri" keeps "?a=1". The duration and
    // timestamp must agree to the millisecond with the times given to the page, so both have to
    // come from the same measurements.
    EXPECT_EQ(visit.fields, QStringHash({{"mod_name", "qel"},
                                         {"app_id", "tilbo_chart"},
                                         {"api_name", server.url("/api")},
                                         {"uri", url},
                                         {"try_count", "1"},
                                         {"api_result", "1"},
                                         {"trans_layer", "qt"},
                                         {"tl_code", "0"},
                                         {"duration", QString::number(end - start)},
                                         {"timestamp", QString::number(start)},
                                         {"al_method", "get"}}));
}

TEST_F(NetworkCalls, BodiesGoOutAsGivenOrAsJson)
{
    server.script("/api", Reply::ok({}));
    // The result is the body that the server must get.
    for (const Exchange &row : QList<Exchange>{{"httpPost", "data: 'a=1'", "a=1"},
                                               {"httpPostJson", "data: {a: [1, 'b']}", R"({"a":[1,"b"]})"},
                                               {"httpPostJson", "data: 'text'", "{}"},
                                               {"proxyEncryptHttpPost", "data: {a: 1}", R"({"a":1})"}}) {
        // A string goes out from httpPost unchanged, and an object is serialised as compact JSON.
        // Data that is not an object, such as 'text', leaves httpPostJson as an empty object
        // instead of failing.
        expectAnswer(row.method, QString("{url: '%1', %2}").arg(server.url("/api"), row.params), "{}");
        // Waits until the exchange is over, so that last() below sees this row's request and
        // event, and uses up the reply before the next row.
        page.nextText("reply");
        EXPECT_EQ(server.requests("/api").last().method, "POST");
        EXPECT_EQ(server.requests("/api").last().body, row.result.toUtf8());
        EXPECT_EQ(host.events("tilbo_cloud_api_visit").last().fields["al_method"], "post") << qPrintable(row.method);
    }
}

TEST_F(NetworkCalls, FailuresComeInsideAnOkAnswer)
{
    using ktilboresnetwork::FailKind;
    server.script("/broken", Reply::status(500));
    server.script("/silent", Reply::stall());
    // Each row gives the address, the timeout, and the two error codes expected. The silent route
    // never answers, so only its timeout of 20 can end that call. The file address is turned down
    // as a request, which is why its network error stays NoError.
    const std::tuple<QString, int, FailKind, QNetworkReply::NetworkError> failures[] = {
        {server.url("/broken"), 0, FailKind::HttpStatus, QNetworkReply::InternalServerError},
        {server.url("/silent"), 20, FailKind::Timeout, QNetworkReply::TimeoutError},
        {"file://" + host.dataDir() + "/settings.ini", 0, FailKind::InvalidRequest, QNetworkReply::NoError}};

    for (const auto &[url, timeout, kind, networkError] : failures) {
        page.call("httpGet", {{"url", url}, {"timeout", timeout}}, "reply");
        const QVariantMap answer = page.nextJson("reply");
        const QVariantMap result = answer["result"].toMap();
        // The call itself counts as successful; the failure is told one level down, in the
        // "result" field of the result. A page has to look at both.
        EXPECT_EQ(answer["callstatus"], "ok");
        // A QVariantMap keeps its keys sorted, so the expected list is in alphabetical order.
        EXPECT_EQ(QStringList(result.keys()),
                  QStringList({"description", "error_code", "error_message", "network_end_time", "network_error_code",
                               "network_start_time", "result", "status", "url"}));
        EXPECT_EQ(result["result"], "error");
        EXPECT_EQ(result["url"], url);
        EXPECT_EQ(result["error_code"], static_cast<int>(kind));
        EXPECT_EQ(result["network_error_code"], static_cast<int>(networkError));
        if (kind == FailKind::HttpStatus) {
            // The companion's own words, then the network's.
            EXPECT_EQ(result["description"], "The server answered with status 500");
            EXPECT_THAT(result["error_message"].toString().toStdString(), testing::HasSubstr("server replied"));
        }

        const TestHost::Event visit = host.events("tilbo_cloud_api_visit").last();
        // A failure is reported with probability 1, where the successful request in the first test
        // has 100.
        EXPECT_EQ(visit.probability, 1);
        EXPECT_EQ(visit.fields["api_result"], "0");
        EXPECT_EQ(visit.fields["tl_code"], result["error_code"].toString());
        // These addresses have no query, so the name equals the whole address.
        EXPECT_EQ(visit.fields["api_name"], url);
    }

    // A redirected request is answered and reported with the address that failed.
    server.script("/moved", Reply::redirect(server.url("/broken")));
    page.call("httpGet", {{"url", server.url("/moved")}}, "reply");
    EXPECT_EQ(page.nextJson("reply")["result"].toMap()["url"], server.url("/broken"));
    EXPECT_EQ(host.events("tilbo_cloud_api_visit").last().fields["uri"], server.url("/broken"));
}

TEST_F(NetworkCalls, TheProbeAsksTheTemplateServiceAndLeavesNoReport)
{
    server.script("/", Reply::ok("up"));
    // The probe takes its options as a JSON string, hence the quotes around the braces, unlike the
    // other calls here, which take an object.
    expectAnswer("checkNetwork", "'{}'", "{}");
    expectReply("{error_code: 'SUCCESS'}");

    // Scripts the same path again, so the second probe meets a server that stays silent until the
    // timeout passed in the string.
    server.script("/", Reply::stall());
    expectAnswer("checkNetwork", "'{\"timeout\": 20}'", "{}");
    const QVariantMap failure = page.nextJson("reply")["result"].toMap();
    EXPECT_EQ(failure["error_code"], 4);
    // The probe's failure comes without the times that httpGet adds to its own.
    EXPECT_FALSE(failure.contains("network_start_time"));
    EXPECT_EQ(host.events("tilbo_cloud_api_visit").size(), 0);
}

TEST_F(NetworkCalls, APageClosedWithWorkUnderWayHearsAndChangesNothing)
{
    const QVariantMap download = offer(redTemplate());
    // Held replies keep every request open until release() is called, which lets the page be
    // closed in between.
    server.script("/held/*", Reply::ok(redTemplate().toFileContent()).heldAfter(10));
    server.script("/held/failure", Reply::status(500).held());
    server.script("/", Reply::ok({}).held());
    int requests = 0;
    for (const char *method : {"httpGet", "insertOnlineChart", "insertWebChart", "applyOnlineChartBatch"}) {
        QVariantMap arguments = download;
        arguments["id"] = method;
        // The counter goes 0, 1, 2, 3 over the methods, so the third, insertWebChart, asks for
        // "/held/failure" and the others for a path ending in their own name. After the loop it
        // equals the number of requests to wait for.
        arguments["url"] = server.url("/held/" + QString(requests++ == 2 ? "failure" : method));
        page.call(method, arguments, "reply");
    }
    expectAnswer("checkNetwork", "'{}'", "{}");
    // All four requests and the probe must have reached the server before the page goes. Otherwise
    // the test could pass without any work having been under way.
    ASSERT_TRUE(waitUntil([&] { return server.count("/held/*") == requests && server.count("/") == 1; }));
    page.run(WebPage::callScript("orvIsHugeData", {}, "reply"));

    // The view goes first and the replies are released afterwards, so each answer arrives when
    // there is no page left to receive it.
    delete view;
    server.release();
    const QDir cache(host.dataDir() + "/onlinechart/cache");
    // Downloads still finish into the cache, named after the "id" argument, which was set to the
    // method's name. Waiting for both files proves that the late answers were handled.
    // insertWebChart is not waited for, as its request fails.
    ASSERT_TRUE(waitUntil(
        [&] { return cache.exists("insertOnlineChart.crtx") && cache.exists("applyOnlineChartBatch.crtx"); }));
    // Lets work queued behind the downloads run before checking that the document is untouched and
    // nothing was reported.
    drainEvents();
    EXPECT_EQ(document().undoStack().count(), 0);
    EXPECT_FALSE(document().inTransaction());
    EXPECT_EQ(host.events("tilbo_cloud_api_visit").size(), 0);
}

// With a store in the setup, the base constructor leaves the service address alone, so a test has
// to route it through the server itself if it wants to see the requests.
struct EncryptingCalls : PageCallTest
{
    EncryptingCalls()
        : PageCallTest({.store = true})
    {}
};

TEST_F(EncryptingCalls, TheStoreCanOpenARecommendationRequestAndItsChart)
{
    // The server passes requests on to the store, and the setting then sends the service calls to
    // the server, so they are both recorded and truly answered.
    server.forwardTo(host.storeUrl());
    standin::Environment::setSetting("domains/tilboapiorv", server.url());
    const QVariantMap chart =
        page.call("common.hoverhandler.getLivePreviewData", {{"resType", "charts"}})["result"].toMap();
    // Checked first because the key is compared with the store's answer below; two empty keys
    // would match and prove nothing.
    ASSERT_NE(chart["slide_data_key"].toString(), "");
    EXPECT_EQ(page.call("chart.hoverhandler.getLivePreviewData", {{"resType", "charts"}})["result"].toMap().keys(),
              chart.keys());

    // The part that must travel encrypted. The euro sign takes three bytes in UTF-8, so the text
    // is not plain ASCII.
    const QVariantMap secret{{"chart", chart}, {"note", "€"}};
    QVariantMap data = secret;
    data["position"] = "styles";
    // The given address plays no part in the routing: the request turns up at the service's own
    // path below.
    page.call("proxyRequestRecommend", {{"url", "http://unused.test"}, {"data", data}}, "reply");
    const QString body = page.nextJson("reply")["result"].toMap()["data"].toString();
    // The key was sent only within the chart, so getting it back shows that the store could read
    // the encrypted part.
    EXPECT_EQ(JsonHelper::convertStringToQJson(body)["data"].toObject()["data_key"].toVariant(),
              chart["slide_data_key"]);

    const TestServer::Request request = server.requests("/proxy/recom/recommend/index_v2").value(0);
    EXPECT_EQ(QUrlQuery(request.url).queryItemValue("rmsp"), moduleRmsp());
    // "position" stays readable beside the envelope, while "chart" and "note" must not appear.
    // "len" is the length of the serialised data without the position.
    EXPECT_EQ(request.json().keys(), QStringList({"en", "kv", "len", "mb_app", "position", "sk"}));
    EXPECT_TRUE(request.json().value("mb_app").isNull());
    EXPECT_EQ(request.json().value("len"), QString::number(JsonHelper::variantMapSerialize(secret).length()));

    const QVariantMap precise = page.call("getDocumentPreciseData")["result"].toMap();
    EXPECT_NE(precise["cache_key"].toString(), "");
    EXPECT_FALSE(precise["precise_data"].toMap().isEmpty());
}

TEST_F(EncryptingCalls, RsaEncryptsOneBlockAndRefusesMore)
{
    const QVariantMap answer = page.call("rsaEncrypt", {{"data", QVariantMap{{"a", "b"}}}});
    const QByteArray text = answer["result"].toMap()["encrypted"].toByteArray();
    // The strict option yields an empty array for malformed Base64, so bad text fails the size
    // check instead of being partly decoded. 256 bytes is one block of a 2048-bit RSA key.
    EXPECT_EQ(QByteArray::fromBase64(text, QByteArray::AbortOnBase64DecodingErrors).size(), 256);
    // 300 characters cannot fit in a 256-byte block, and the call refuses them rather than
    // splitting them.
    expectAnswer("rsaEncrypt", "{data: {a: 'b'.repeat(300)}}", refusal("encrypt failed"));
}

} // namespace
