/*
 * Covers the two galleries beside the normal one: scenes, which list templates by occasion, and
 * maps, which follow a region and can also be made on a web page. The first tests hold several
 * list requests and check that only the latest choice counts. The custom map tests then follow a
 * call from the page through the script host to the service plugin and back, where the service's
 * answer decides whether the dialog closes. One of them leaves the service out, another puts a
 * test plugin in its place to set answers and read the calls it received.
 */
#include "dizaver/ktilbojsapihost.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/galleryrig.h"
#include "support/webpage.h"

#include <QAbstractButton>
#include <QCursor>
#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

using standin::charts::Kind;

namespace {

constexpr int mapsPerRegion = 12;

} // namespace

TEST(SceneGallery, ListsAndInsertsTheTemplatesOfTheLatestChoice)
{
    GalleryRig rig;
    rig.server.script(sceneListPath, Reply::forward().held());
    const ChartGallery gallery = rig.openScene();
    clickNamed(rig.dialog, "globalSceneNavBtn#Finance");
    rig.chooseFilter("Free");
    // Opening the scene, the Finance tab and the filter each send a request, and none is answered
    // yet.
    ASSERT_TRUE(rig.waitForRequests(sceneListPath, 3));

    rig.server.unscript(sceneListPath);
    rig.server.release();
    ASSERT_TRUE(gallery.waitForNotice({}));
    // Lets the two outdated answers come in as well; if they were taken, the list would be longer
    // than one page.
    rig.settle();
    ASSERT_EQ(gallery.ids().size(), pageSize);
    // A scene's list does not say where it ends, so no line under it may claim that this is all.
    EXPECT_EQ(gallery.page()->findChild<QWidget *>("view_more")->height(), 0);

    const QString first = gallery.ids().first();
    gallery.scrollToEnd();
    ASSERT_TRUE(rig.waitForRequests(sceneListPath, 4));
    rig.settle();
    QHash<QString, QString> listShown;
    int lists = 0;
    for (const TestHost::Event &event : rig.host.events("tilbo_chart_display")) {
        // The value has to be spelled exactly as the event carries it. Other display events are
        // skipped, so the counter covers lists only, and the page loaded by scrolling must not add
        // another.
        if (event.fields["element_type"] == "moudle") {
            listShown = event.fields;
            ++lists;
        }
    }
    EXPECT_EQ(lists, 1) << "one list, however long";
    EXPECT_EQ(listShown["nox"], "tilbo_chart.chartwins_classpage.resource_list.0[moudle]");
    EXPECT_EQ(listShown["navigation"], "scene");
    EXPECT_EQ(listShown["first_cat_name"], "Finance");
    EXPECT_EQ(listShown["policy"], "catalogue");

    const QList<TestServer::Request> requests = rig.server.requests(sceneListPath);
    // The first request was sent for the scene shown on opening, the last for Finance, so their
    // packages must differ.
    EXPECT_NE(requests.first().json()["content_package_id"], requests.last().json()["content_package_id"]);
    EXPECT_EQ(requests.last().json()["position"], "NRSYYMLCZXTBDK");
    EXPECT_THAT(rig.clickValues("first_cat_name"), testing::Contains("Finance")) << "the scene's tab";

    gallery.click(first);
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_EQ(rig.selectedChartTag(), first);
    EXPECT_THAT(rig.clickValues("zone"), testing::Each("free"));
}

TEST(SceneGallery, TellsATimedOutListFromAFailedOne)
{
    GalleryRig rig;
    rig.server.script(sceneListPath, Reply::status(500));
    const ChartGallery gallery = rig.openScene();
    ASSERT_TRUE(gallery.waitForNotice("Network exception, page loading failed."));

    rig.server.script(sceneListPath, Reply::stall());
    // Shortened only now, so that the first request could fail with its status and not by running
    // out of time.
    standin::Environment::setSetting("common/minimumTimeout", 0);
    clickNamed(gallery.page(), "retry");
    ASSERT_EQ(gallery.notice(), "loading");
    // Waits for any end of loading and compares the text afterwards, so a wrong notice is reported
    // as such and not as a wait that ran out.
    ASSERT_TRUE(waitUntil([&] { return gallery.notice() != "loading"; }));
    EXPECT_EQ(gallery.notice(), "Network exception, page loading timeout.");
}

TEST(MapGallery, FiltersFollowsTheRegionAndInsertsAMap)
{
    GalleryRig rig;
    const ChartGallery gallery = rig.openMaps();
    ASSERT_TRUE(gallery.waitForTemplates(mapsPerRegion));

    rig.chooseFilter("Free");
    EXPECT_TRUE(gallery.waitForNotice("No templates here yet"));
    // The filters wear the theme's look for the items of a radio group, with more room beside their texts.
    for (const QAbstractButton *choice :
         rig.dialog->findChild<QWidget *>("screen_paymenttype")->findChildren<QAbstractButton *>())
        EXPECT_EQ(choice->sizeHint().width(), choice->fontMetrics().horizontalAdvance(choice->text()) + 2 * 12);

    const int requests = rig.server.count(listPath);
    clickNamed(rig.dialog, "sliderOperationNavBtn#dschart_world");
    // The Free filter had emptied the list, so twelve maps here also mean that a new region resets
    // the filter, with a single request for both.
    ASSERT_TRUE(gallery.waitForTemplates(mapsPerRegion));
    EXPECT_EQ(rig.server.count(listPath), requests + 1);

    gallery.click("49001");
    ASSERT_TRUE(rig.waitForClose());
    ASSERT_TRUE(rig.document().selectedChart(Kind::Map));
    EXPECT_EQ(rig.document().selectedChart(Kind::Map)->chart->region, "world");
    EXPECT_THAT(rig.host.log().toStdString(), testing::HasSubstr(R"("productEntry":"insert_onlinechart__normal")"));
    EXPECT_TRUE(rig.waitForRequests("/user/lateuse/v2/chart", 1));
}

TEST(MapGallery, TakesOnlyTheAnswerToItsLatestRequest)
{
    GalleryRig rig;
    rig.openLoaded();
    // Counted after the first list has loaded, so that the three requests below are those of the
    // regions alone.
    const int requests = rig.server.count(listPath);
    rig.server.script(listPath, Reply::forward().held());
    for (const char *region : {"dschart_china", "dschart_world", "dschart_china"})
        pickMap(rig.dialog, region);
    ASSERT_TRUE(rig.waitForRequests(listPath, requests + 3));

    rig.server.release();
    // Maps are shown in a view of their own, so the gallery is looked up by that view's name.
    const ChartGallery gallery(rig.dialog, "KxChartOperationGalleryView");
    ASSERT_TRUE(gallery.waitForNotice({}));
    rig.settle();
    // Twelve maps are one region's worth. The first is 47001, of the region picked last; the
    // world's maps include 49001.
    EXPECT_EQ(gallery.ids().size(), mapsPerRegion);
    EXPECT_EQ(gallery.ids().first(), "47001");
}

TEST(MapGallery, MakesACustomMap)
{
    GalleryRig rig;
    rig.openMaps();
    QWidget *popup = rig.openCustomMap();
    const WebPage page(popup);
    const QUrlQuery query(QUrl(page.evaluate("location.href").toString()));
    EXPECT_EQ(query.queryItemValue("entrance"), "insol");
    EXPECT_EQ(query.queryItemValue("preNox", QUrl::FullyDecoded), "tilbo_chart.chartwins_classpage.0.0[page]");

    page.call("orvNewMap");
    ASSERT_TRUE(rig.isOpen()) << "the service refuses a call without a map";

    page.click(".cancel");
    ASSERT_TRUE(waitUntil([&] { return !popup->isVisible(); }));
    ASSERT_TRUE(rig.isOpen());

    // The popup is only hidden by cancelling and comes back as the same widget, so the page object
    // made above still works.
    EXPECT_EQ(rig.openCustomMap(), popup);
    // Creating the map closes the dialog and the page with it, so the script is run without
    // reading a result from it.
    page.run("document.querySelector('.create').click()");
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_TRUE(rig.document().selectedChart(Kind::Map));
}

TEST(MapGallery, StaysOpenWhenNobodyMakesTheCustomMap)
{
    GalleryRig rig({.user = "ann", .missing = {"tilbojsapiservice"}});
    rig.openMaps();
    WebPage(rig.openCustomMap()).call("orvNewMap");
    // Nobody answers the call, and no answer must not be taken for success.
    drainEvents();
    EXPECT_TRUE(rig.isOpen());
}

TEST(MapGallery, ClosesOnlyWhenTheServiceReportsNoError)
{
    GalleryRig rig({.user = "ann", .missing = {"tilbojsapiservice"}});
    rig.host.install("tilbojsapiservice", TEST_PLUGINS);
    const auto service = [](const QString &method, const QVariantMap &args) {
        return KTilboJsApiHost::instance()->callToPlugin(nullptr, "tilbojsapiservice", method, args);
    };
    rig.openMaps();
    const WebPage page(rig.openCustomMap());
    const QString newMap = "plotbay.call('orvNewMap', {origin: 'test', params: {sceneEntry: 'page', region: 'world'}})";

    // Neither an empty answer nor one with an error code may close the dialog. The plugin keeps
    // the answer it was given last, so the code 2 still applies to the calls further down.
    for (const QVariantMap &answer : {QVariantMap(), QVariantMap{{"error_code", 2}}}) {
        service("test.answer", {{"answer", answer}});
        page.evaluate(newMap);
        drainEvents();
        EXPECT_TRUE(rig.isOpen()) << answer.keys().join(',').toStdString();
    }
    const auto lastCall = [&] { return service("test.lastCall", {{"method", "tilbo.chart.orvNewMapChart"}}).toMap(); };
    // The page sent sceneEntry as page and the service receives menu, so the dialog's value wins
    // over the page's. The region passes through unchanged, and productEntry is added.
    const QVariantMap params{
        {"sceneEntry", "menu"}, {"productEntry", "insert_onlinechart__normal"}, {"region", "world"}};
    EXPECT_EQ(lastCall().value("params"), params);
    EXPECT_EQ(lastCall().value("origin"), "test");
    page.call("orvScriptReady");
    EXPECT_EQ(service("test.lastNotify", {{"method", "tilbo.chart.orvScriptReady"}}).toMap().value("DsChartType"),
              "map")
        << "the service is to take the page for a map's";

    // The entry names the way into the dialog; the kind of dialog outweighs it.
    const struct
    {
        const char *property;
        QVariant value;
        const char *entry;
    } entries[] = {
        {"entrance", "ribbon_insert_icondrop_more", "insert_icondrop_more"},
        {"entrance", "charttool_chartsort_more", "charttool_chartsort_more"},
        {"isVyxMaster", true, "vyxslide_chart"},
        {"isPivotChart", true, "insert_pivottable"},
    };
    // Every call here still gets the error answer, which keeps the dialog open. The properties add
    // up and are never reset, so the order matters: isVyxMaster is set while an entrance is
    // present and outweighs it, and isPivotChart in turn outweighs isVyxMaster.
    for (const auto &[property, value, entry] : entries) {
        rig.dialog->setProperty(property, value);
        page.evaluate(newMap);
        // For the first row this gives insert_icondrop_more__normal: the ribbon_ at the start of
        // the entrance is dropped, while the second row's entrance is used whole.
        EXPECT_EQ(lastCall().value("params").toMap().value("productEntry"), QString("%1__normal").arg(entry));
    }

    // An answer need not carry the code at all to be a success.
    service("test.answer", {{"answer", QVariantMap{{"callstatus", "ok"}}}});
    page.run(newMap);
    EXPECT_TRUE(rig.waitForClose());
}
