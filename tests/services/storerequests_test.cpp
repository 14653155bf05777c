/*
 * Runs the store requests against a scripted server and checks what they send, what reaches the
 * callbacks and how many requests get past the reply cache. A chart page takes two steps, first
 * the floor that names a content package for a category, then the list of that package's
 * templates, and both replies are cached. The tests wait on a Calls list before they read the
 * server's counts, so that the request is finished by then. The last test puts a forwarding server
 * in front of the host's store, to see how the open document affects caching.
 */
#include "dizaver/kdcinfoc.h"
#include "dizaver/kxlocalstorage.h"
#include "services/network/http.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/storerequests.h"
#include "servicetest.h"

#include <QDateTime>
#include <QJsonArray>

using ktilboresnetwork::DownloadFailInfo;

namespace {

constexpr char floorPath[] = "/deliver/page/v1/floor";
constexpr char listPath[] = "/deliver/meta/v2/rec";

class StoreRequests : public ServiceTest
{
protected:
    // The 3 goes out as mb_types and the 20 is the page size. The callbacks get a key made of
    // category, kind and page, such as pie_3_1.
    void requestPage(const QString &category, int page = 1)
    {
        requestChartPageFloor(category, 3, page, 20, lists.callback(), pageFailures.callback(), categories.callback());
    }

    /// The body of the latest request to the path, without the members that differ between runs.
    QJsonObject lastBody(const QString &path) const
    {
        // constLast needs at least one recorded request, so wait for an answer before calling
        // this. The hdid is checked and taken out here, which is why the expected bodies do not
        // have it.
        QJsonObject body = server.requests(path).constLast().json();
        EXPECT_EQ(body.take("hdid"), KDcInfoCDetail::getHdid());
        body.remove("recommend_id");
        body.remove("rmsp");
        return body;
    }

    // The package sits four levels of children deep, and its props are JSON text inside JSON,
    // hence the escaped quotes. The category is matched with logo_key, and the ids in props go out
    // with the list request as mix_22_category_ids.
    const Reply floor = Reply::data(jsonOf(R"({"children": [{"children": [{"children": [{"children": [
        {"content_package_id": 5, "props": "{\"logo_key\": \"pie\", \"new_third_cate_ids\": [6]}"}]}]}]}]})"));
    const Reply list = Reply::data(jsonOf(R"({"total": 44, "items": [{"id": 1, "resource_key": 8}]})"));
    // It comes as ordinary JSON; the result in the body is what makes it a failure.
    const Reply refusal = Reply::json({{"result", "fail"}});

    Calls<QString, QList<KRecommendInfo>, int> lists;
    Calls<QString, DownloadFailInfo> pageFailures;
    Calls<CategoryMap> categories;
};

TEST_F(StoreRequests, APageAsksTheFloorThenTheListAndIsThenCached)
{
    server.script(floorPath, floor);
    server.script(listPath, list);
    // Page 3 with 20 records a page gives the offset (3 - 1) * 20 = 40 in the list request.
    requestPage("pie", 3);
    const auto [key, records, total] = lists.take();
    // The total is the 44 the reply states, not the number of records it brought, which is 1.
    EXPECT_EQ(std::tuple(key, records.size(), total, categories.size()), std::tuple("pie_3_3", 1, 44, 1));

    EXPECT_EQ(lastBody(floorPath), jsonOf(R"({"position": "NRSYYMLCPCZXTB", "platform": 8, "use_behavior": 1,
        "filter_info": {"platform": "8", "is_webchart": "true", "is_mixintype": "true", "is_dsmap": "true",
        "largeview": "false"}})"));
    // No keys are configured, so there is no word of the document.
    EXPECT_EQ(lastBody(listPath), jsonOf(R"({"limit": 20, "offset": 40, "mb_types": [3], "with_total": "true",
        "filter_info": {"category_tag": "pie", "platform": "8"}, "content_package_id": 5, "content_package_type": null,
        "node_cfg_id": null, "backup_content_package_ids": null, "new_22_category_ids": null,
        "mix_22_category_ids": [[6]]})"));
    const TestServer::Request request = server.requests(listPath).constLast();
    // The id sent with the request is also put on the records it brings.
    EXPECT_EQ(request.json()["recommend_id"], records.value(0).recommendId);
    EXPECT_EQ(request.headers["x-client-type"] + ' ' + request.headers["x-client-entrance"], "pcqel chartwins");
    EXPECT_EQ(request.headers["x-tilbo-version"] + ' ' + request.headers["x-client-version"],
              "3.0 " + KDcInfoCDetail::getVersion().toUtf8());
    EXPECT_EQ(server.requests(floorPath).constLast().headers["x-client-entrance"], "chartwin");

    requestPage("pie", 3);
    // The answer is there without waiting, so it came from the cache. Its records still get a new
    // recommendId, so that id cannot be used to tell whether two answers are the same page.
    ASSERT_EQ(lists.size(), 1);
    EXPECT_NE(lists.next<1>().value(0).recommendId, records.value(0).recommendId);

    // The cached floor has no package for this category. The caller then gets an empty list rather
    // than a failure, and no list request goes out.
    requestPage("unlisted");
    EXPECT_TRUE(lists.next<1>().isEmpty());
    EXPECT_EQ(std::tuple(server.count(floorPath), server.count(listPath), categories.size()), std::tuple(1, 1, 2));
    requestPage("pie", 4);
    EXPECT_EQ(lists.next(), "pie_3_4");
    EXPECT_EQ(server.count(listPath), 2);

    // The view option is part of what tells cached replies apart. Page 3 was cached, yet asking
    // for it now raises the floor count from 1 to 2 and the list count from 2 to 3.
    KxOnlineChartStyleControll::instance()->toggleViewOption();
    requestPage("pie", 3);
    lists.take();
    EXPECT_EQ(std::tuple(server.count(floorPath), server.count(listPath)), std::tuple(2, 3));
}

TEST_F(StoreRequests, AReplyIsKeptForFifteenMinutesFromItsWriting)
{
    server.script(floorPath, floor);
    std::vector<int> counts;
    const auto requestFloor = [&] {
        requestCategoryFloor(false, categories.callback(), failures.callback());
        categories.take();
        counts.push_back(server.count(floorPath));
    };
    // The two clock readings enclose the writing, so the expiry must lie between before + 900 and
    // after + 900 even if a second passes in between.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    requestFloor();
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    // A second connection to the add-in's file, as another app of the suite would open.
    dizaver::KxLocalStorage file;
    ASSERT_TRUE(file.init(host.dataDir() + "/onlinechart/localstorage.db"));
    // The key is the position sent in the floor request, followed by "false".
    const QString key = "NRSYYMLCPCZXTBfalse";
    QString value;
    QString expiry;
    ASSERT_TRUE(file.webStorageGet(key, value, expiry));
    EXPECT_THAT(expiry.toLongLong(), testing::AllOf(testing::Ge(before + 900), testing::Le(after + 900)));
    requestFloor();

    // As if 900 s had passed since the writing: the entry dies, and the next reply takes its place.
    ASSERT_TRUE(file.webStorageAdd(key, value, QString::number(expiry.toLongLong() - 900)));
    // The first of these calls finds the entry expired, asks the server and stores the reply; the
    // second is served from it. Hence the counts 1, 1, 2, 2.
    requestFloor();
    requestFloor();
    EXPECT_EQ(counts, (std::vector{1, 1, 2, 2}));
}

TEST_F(StoreRequests, EveryWayAPageCanFailReachesTheCallerAndIsNotCached)
{
    // An HTTP error on the floor keeps its kind, while the list step reports Unspecified for a 500
    // just as for a refusal.
    const std::tuple<Reply, Reply, FailKind> rows[] = {
        {refusal, list, FailKind::Unspecified},
        {Reply::status(500), list, FailKind::HttpStatus},
        {floor, refusal, FailKind::Unspecified},
        {floor, Reply::status(500), FailKind::Unspecified},
    };
    for (const auto &[floorReply, listReply, kind] : rows) {
        server.script(floorPath, floorReply);
        server.script(listPath, listReply);
        requestPage("pie");
        const auto [key, failure] = pageFailures.take();
        EXPECT_EQ(std::tuple(key, failure.failKind), std::tuple("pie_3_1", kind));
    }
    // The first two rows fail at the floor and never reach the list. The third row gets a good
    // floor, which is cached, so the fourth asks only for the list: 3 floors and 2 lists. The
    // second list request also shows that the refusal before it was not kept.
    EXPECT_EQ(std::tuple(server.count(floorPath), server.count(listPath), lists.size()), std::tuple(3, 2, 0));
}

TEST_F(StoreRequests, StylesAndScenesSendWhatSelectsThem)
{
    const QString path = "/deliver/meta/v1/rec";
    server.script(path, list);
    Calls<QList<KRecommendInfo>> styles;
    requestChartStyleRecommend("Pie", {7, 8}, "POS", {}, 10, 30, styles.callback(), {});
    // The reply names no chart type; the record takes it from the request.
    EXPECT_EQ(styles.next().value(0).chartType, "Pie");
    EXPECT_EQ(lastBody(path), jsonOf(R"({"position": "POS", "offset": 30, "limit": 10, "mix_22_tag_ids": [[7, 8]],
        "filter_info": {"platform": "8"}})"));
    const TestServer::Request style = server.requests(path).constLast();
    // lastBody drops recommend_id and rmsp, so they are checked on the request itself. An empty id
    // is left out of the body instead of being sent empty.
    EXPECT_EQ(std::tuple(style.json().contains("recommend_id"), style.json()["rmsp"].toString(),
                         style.headers.contains("x-tilbo-version") || style.headers.contains("x-client-entrance")),
              std::tuple(false, moduleRmsp(), false));

    // Whatever selects other styles asks again; the same request does not.
    const std::tuple<const char *, int, int, const char *> styleRows[] = {
        {"POS", 10, 30, ""}, {"POS", 10, 40, ""}, {"POS", 12, 30, ""}, {"TOP", 10, 30, ""}, {"POS", 10, 50, "r7"}};
    // The first row repeats the request above and is served from the cache; the other four ask,
    // which makes 5. The "r7" row has an offset of its own, so it reaches the server and its body
    // can be read below.
    for (const auto &[position, limit, offset, recommendId] : styleRows) {
        requestChartStyleRecommend("Pie", {7, 8}, position, recommendId, limit, offset, styles.callback(), {});
        styles.take();
    }
    EXPECT_EQ(server.count(path), 5);
    EXPECT_EQ(server.requests(path).constLast().json()["recommend_id"], "r7");

    Calls<bool, DownloadFailInfo, QList<KRecommendInfo>> scenes;
    requestSceneTemplateList("POS", {{"content_package_id", 9}, {"position", "POS"}}, 1, 20, 0, scenes.callback());
    const auto [isListed, noFailure, scene] = scenes.take();
    EXPECT_TRUE(isListed);
    EXPECT_EQ(lastBody(path), jsonOf(R"({"position": "POS", "offset": 0, "limit": 20, "mb_types": [0],
        "with_total": "true", "content_package_id": 9, "filter_info": {"platform": "8"}})"));
    const TestServer::Request sceneRequest = server.requests(path).constLast();
    EXPECT_EQ(sceneRequest.json()["recommend_id"], scene.value(0).recommendId);
    EXPECT_EQ(sceneRequest.headers["x-client-entrance"] + ' ' + sceneRequest.headers["x-tilbo-version"],
              "chartwins 3.0");

    // A scene's next page, other sizes and other kinds ask again, however else the package is described.
    const std::tuple<int, int, int> sceneRows[] = {{1, 20, 0}, {3, 20, 0}, {1, 30, 0}, {1, 20, 3}};
    // The first row is the scene already listed, and leaving out its position does not make it a
    // new one. The other three rows ask the server.
    for (const auto &[page, limit, templateType] : sceneRows) {
        requestSceneTemplateList("POS", {{"content_package_id", 9}}, page, limit, templateType, scenes.callback());
        EXPECT_TRUE(scenes.next());
    }
    // Five style requests and the first scene come before it, so index 6 is the row for page 3: (3
    // - 1) * 20 = 40.
    EXPECT_EQ(server.requests(path).value(6).json()["offset"], 40);
    KxOnlineChartStyleControll::instance()->toggleViewOption();
    requestSceneTemplateList("POS", {{"content_package_id", 9}}, 1, 20, 0, scenes.callback());
    EXPECT_TRUE(scenes.next());
    // Five style requests, the first scene, three rows and the one after the view option changed
    // make 10.
    EXPECT_EQ(server.count(path), 10);

    server.script(path, refusal);
    // A package not asked for before, since a cached one would be answered without meeting the
    // refusal. The styles below leave out the tags for the same reason.
    requestSceneTemplateList("POS", {{"content_package_id", 10}}, 1, 20, 0, scenes.callback());
    EXPECT_FALSE(scenes.next());
    requestChartStyleRecommend("Pie", {}, "POS", {}, 10, 30, styles.callback(), failures.callback());
    EXPECT_EQ(failures.next().failKind, FailKind::Unspecified);
}

TEST_F(StoreRequests, TagsLeaveOutWhatIsUnknown)
{
    const QString path = "/proxy/client/api/v1/ai/content_rule/info";
    server.script(path, Reply::data({}));
    Calls<ChartTagList> tags;
    requestChartTags(0, 3, {}, "bar", tags.callback(), {});
    tags.take();
    // The first query item is cut off and not compared. A series count of 0 and an empty field do
    // not appear in the rest.
    EXPECT_EQ(server.requests(path).constLast().url.query().section('&', 1),
              "category_number=3&rule_category_id=1&sub_type=bar");

    // Each selection of data has its reply of its own.
    const std::tuple<int, int, const char *, const char *> rows[] = {
        {0, 3, "", "bar"}, {2, 3, "", "bar"}, {0, 4, "", "bar"}, {0, 3, "date", "bar"}, {0, 3, "", "line"}};
    // The first row repeats the request above and is served from the cache, though its data was
    // empty. The other four differ in one value each, which makes 5.
    for (const auto &[series, categories, field, subType] : rows) {
        requestChartTags(series, categories, field, subType, tags.callback(), {});
        tags.take();
    }
    EXPECT_EQ(server.count(path), 5);

    server.script(path, Reply::json({{"result", "fail"}}));
    requestChartTags(9, 9, {}, {}, tags.callback(), failures.callback());
    EXPECT_EQ(failures.next().failKind, FailKind::Unspecified);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(StoreRequests, TheSceneFloorsAnswerAlsoWhenTheyFail)
{
    Calls<bool, QList<KSceneNaviItem>> results;
    // Even the well-formed floor gives false here, as it holds nothing this request can use. The
    // count of 2 shows that it was not kept either, or the second round would not have asked.
    for (const Reply &reply : {floor, Reply::status(500)}) {
        server.script(floorPath, reply);
        requestDychartActivityFloor(results.callback());
        EXPECT_FALSE(results.next());
    }
    EXPECT_EQ(server.count(floorPath), 2);
    EXPECT_EQ(lastBody(floorPath), jsonOf(QByteArray(R"({"version": ")") + KDcInfoCDetail::getVersion().toUtf8()
                                          + R"(", "position": "NRSYYMLCZXTBDK", "platform": 8, "use_behavior": 1,
        "filter_info": {"platform": "8", "is_webchart": "true", "largeview": "false"}})"));
}

TEST_F(StoreRequests, AFavouriteCountsOnlyWithTheServicesWordForSuccess)
{
    const QString path = "/user/collect/v2/chart";
    Calls<bool> outcomes;
    const auto collect = [&](bool on) {
        // std::bind ignores the arguments it is called with, so both callbacks note just the bound
        // outcome.
        postCollectChart("12", 4, on, std::bind(outcomes.callback(), true), std::bind(outcomes.callback(), false));
    };
    // Taking a favourite back sends nothing: the count of 3 below is made up by the three rows
    // alone.
    collect(false);
    // The second row has the right result but another msg, and that already makes it a failure.
    const std::pair<Reply, bool> rows[] = {
        {Reply::json({{"result", "ok"}, {"msg", "成功"}}), true},
        {Reply::json({{"result", "ok"}, {"msg", "ok"}}), false},
        {Reply::status(401), false},
    };
    for (const auto &[reply, isCollected] : rows) {
        server.script(path, reply);
        collect(true);
        EXPECT_EQ(outcomes.next(), isCollected);
    }
    EXPECT_EQ(server.count(path), 3);
    EXPECT_EQ(server.requests(path).value(0).body, "moban_id=12&type=4");
}

TEST_F(StoreRequests, ALostUseRecordIsLogged)
{
    // The id is above 4294967295, so it must stay a 64-bit number all the way into the body and
    // the log. No reply is scripted for the path, which makes the post fail.
    postRecentlyUsedChart(5'000'000'000);
    EXPECT_TRUE(waitUntil([&] { return host.log().contains("post dymap userecord error moban_id:5000000000 desc:"); }));
    EXPECT_EQ(server.requests("/user/lateuse/v2/chart").value(0).body, R"({"moban_id":5000000000,"type":2})");
}

TEST(DocumentPages, AListIsAskedForAgainOnlyForOtherContent)
{
    // The proxy comes first because the host's settings need its address, and it can forward only
    // once the host knows the store's address.
    TestServer proxy;
    TestHost host({.user = "ann", .store = true, .settings = {{"domains/tilboapiorv", proxy.url()}}});
    proxy.forwardTo(host.storeUrl());
    Calls<QString, QList<KRecommendInfo>, int> lists;
    std::vector<int> counts;
    const auto requestPage = [&] {
        requestChartPageFloor("clustered-column", 0, 1, 20, lists.callback(), {}, {});
        EXPECT_FALSE(lists.next<1>().isEmpty());
        counts.push_back(proxy.count(listPath));
    };
    const standin::Content first = host.document().content();
    standin::Content second = first;
    second.title = "Other plans";

    requestPage();
    // With a document open here, the list request carries data about it, unlike the requests in
    // the tests above.
    EXPECT_TRUE(proxy.requests(listPath).constLast().json().contains("encrypt_data"));
    requestPage();
    host.document().open(second);
    requestPage();
    // Going back to the first content finds its list still cached, so the entry for the second has
    // not replaced it. The counts are 1, 1, 2, 2.
    host.document().open(first);
    requestPage();
    EXPECT_EQ(counts, (std::vector{1, 1, 2, 2}));
    // The floor does not depend on the document and is asked for once.
    EXPECT_EQ(proxy.count(floorPath), 1);
}

} // namespace
