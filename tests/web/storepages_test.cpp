/*
 * Works the store's pages as a user would and checks the result in the document or in the page
 * itself. Where a test needs a chart, it goes into the document before PaneView opens, whose
 * constructor loads and shows the page. Pages answer in their own time, so the steps wait for a
 * condition, either inside the page or on the document's charts. The selectors come from two small
 * helpers whose quoting is made to fit together.
 */
#include "services/paths/pageaddresses.h"
#include "standin/charts/samples.h"
#include "standin/host/document/document.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "support/wait.h"
#include "support/webpage.h"
#include "web/jsapi/kctdychartwebviewjsapibase.h"
#include "web/views/kxonlinechartgalleryview.h"

#include <gtest/gtest.h>

using namespace standin;

namespace {

/// Shows one of the store's pages the way a task pane does.
class PaneView : public KxOnlineChartGalleryView
{
public:
    // The query is appended to the address as it is, so it must bring its own question mark, as in
    // "?dschart_type=map". init is called in the constructor's body, where virtual calls already
    // reach the initJsObject below; from the base class's constructor they would not.
    PaneView(TestHost &host, KxOnlineChartPage page, const QString &query = {})
        : KxOnlineChartGalleryView(host.window(), "pane")
    {
        resize(360, 600);
        init(webPageUrl(page) + query, "pane");
        show();
    }

protected:
    // One API class serves the pages of all the chart kinds tested here.
    dizaver::KxCommonJsApi *initJsObject() override { return new KCTDychartWebViewJsApiBase(webViewContainer(), this); }
};

QString exists(const QString &selector)
{
    // Builds a script expression that is null, and so false, while nothing matches; callers may
    // append a property to it. The selector ends up in single quotes and must contain none itself,
    // which is why card uses double ones.
    return QString("document.querySelector('%1')").arg(selector);
}

QString card(int id, const QString &part)
{
    // A leading space in part looks inside the card, as in card(1003, " .use"); without it, part
    // narrows the card itself, as ".collected" does.
    return QString(".card[data-id=\"%1\"]%2").arg(id).arg(part);
}

} // namespace

TEST(StorePages, RestyleEachKindOfChartInItsOwnColours)
{
    TestHost host({.user = "ann", .store = true});
    Document &document = host.document();
    const struct
    {
        KxOnlineChartPage page;
        const char *query;
        charts::Kind kind;
        int id;
        // Plain RGB without alpha: QColor built from such a value is opaque.
        QRgb firstColor;
    } cases[] = {
        {KxOnlineChartPage::FeatureHome, "", charts::Kind::Normal, 1003, 0x4f8dff},
        {KxOnlineChartPage::WorkPanel, "", charts::Kind::Web, 1007, 0xffb020},
        {KxOnlineChartPage::DychartQuickHelp, "", charts::Kind::Dynamic, 1005, 0x1d3c6e},
        {KxOnlineChartPage::FeatureDychart, "?dschart_type=map", charts::Kind::Map, 47001, 0x2ee6a8},
    };
    // The charts pile up in one document, so each round depends on its new chart being the
    // selected one.
    for (const auto &test : cases) {
        charts::Chart chart = charts::sampleChart(charts::ClusteredColumn);
        chart.kind = test.kind;
        const int shape = document.insertChart(chart);

        PaneView view(host, test.page, test.query);
        ASSERT_TRUE(WebPage(&view).click(card(test.id, " .use")));
        ASSERT_TRUE(waitUntil([&] { return document.shape(shape)->chart != chart; })) << test.id;
        EXPECT_EQ(document.shape(shape)->chart->look.color(0), QColor(test.firstColor)) << test.id;
        // The chart was restyled in place, not replaced by a new shape.
        EXPECT_EQ(document.selectedShape()->id, shape);
    }
}

TEST(StorePages, ShowTheUsersOwnDataAndLoadMoreOnScrolling)
{
    TestHost host({.store = true});
    host.document().insertChart(charts::sampleChart(charts::ClusteredColumn));
    PaneView view(host, KxOnlineChartPage::FeatureHome);
    const WebPage page(&view);

    // naturalWidth stays 0 until the picture itself has arrived, so this waits for more than the
    // element.
    ASSERT_TRUE(page.waitUntil(exists(".card img") + ".naturalWidth > 0"));
    EXPECT_TRUE(page.evaluate("/_[0-9a-f]{40}.svg$/.test(" + exists(".card img") + ".src)").toBool());
    // Far more than the page's height; the browser stops at the end of the list, which calls for
    // the next batch.
    page.evaluate(exists("main") + ".scrollTop = 1e6");
    ASSERT_TRUE(page.waitUntil("document.querySelectorAll('.card').length > 24"));
    // A set drops duplicates, so the sizes agree only if no card was loaded twice: ids 1, 2, 2
    // would compare 2 with 3.
    EXPECT_TRUE(page.evaluate("(ids => new Set(ids).size === ids.length)("
                              "[...document.querySelectorAll('.card')].map(card => card.dataset.id))")
                    .toBool());
}

TEST(StorePages, KeepFavouritesForTheSignedInUser)
{
    TestHost host({.user = "ann", .store = true});
    host.document().insertChart(charts::sampleChart(charts::ClusteredColumn));
    PaneView view(host, KxOnlineChartPage::FeatureHome);
    const WebPage page(&view);

    ASSERT_TRUE(page.click(card(1002, " .star")));
    ASSERT_TRUE(page.waitUntil(exists(card(1002, ".collected"))));
    ASSERT_TRUE(page.click(".tabs [value=favourites]"));
    // The favourites must hold this card and nothing else.
    EXPECT_TRUE(page.waitUntil("document.querySelectorAll('.card').length === 1 && " + exists(card(1002, ""))));
    ASSERT_TRUE(page.click(".tabs [value=recent]"));
    // Collecting a card does not count as using it, so the recent list is still empty.
    EXPECT_TRUE(page.waitUntil(exists(".placeholder.empty")));
    page.call("common.account.logout");
    EXPECT_TRUE(page.waitUntil(exists(".placeholder.signed-out")));
}

TEST(StorePages, OfferARetryAndShowNamesAsText)
{
    // Nothing is scripted yet, so the first request for recommendations fails and the page offers
    // its retry button.
    TestServer server;
    TestHost host({.store = true, .settings = {{"domains/tilboapiorv", server.url()}}});
    PaneView view(host, KxOnlineChartPage::FeatureHome);
    const WebPage page(&view);
    ASSERT_TRUE(page.waitUntil(exists(".placeholder.error")));

    server.script("/proxy/recom/recommend/index_v2",
                  TestServer::Reply::ok(R"({"result": "ok", "data": {"items": [{"id": 1, "name": "<img src=x>"}]}})"));
    ASSERT_TRUE(page.click(".placeholder button"));
    // textContent equals the markup only if the name was inserted as text. Parsed as HTML it would
    // have become an image element with no text.
    EXPECT_TRUE(page.waitUntil(exists(".name") + ".textContent === '<img src=x>'"));
}

TEST(StorePages, PreviewColoursAndRestyleAllChartsOfTheType)
{
    TestHost host({.user = "ann", .store = true});
    Document &document = host.document();
    const int first = document.insertChart(charts::sampleChart(charts::ClusteredColumn));
    const int second = document.insertChart(charts::sampleChart(charts::ClusteredColumn));
    const auto wears = [&](int shape, QRgb color) { return document.shape(shape)->chart->look.color(0) == color; };
    PaneView view(host, KxOnlineChartPage::FeatureHome);
    const WebPage page(&view);

    ASSERT_TRUE(page.click(".tabs [value=colours]"));
    ASSERT_TRUE(page.waitUntil(exists(".theme")));
    page.evaluate(exists(".theme") + ".dispatchEvent(new Event('mouseenter'))");
    // While the pointer rests on a theme, the chart already wears its colour but the document is
    // still in preview; the click on another theme below ends the preview and keeps that colour.
    EXPECT_TRUE(waitUntil([&] { return document.isPreviewing() && wears(second, 0x1f5fd6); }));
    ASSERT_TRUE(page.click(".theme:nth-child(2)"));
    EXPECT_TRUE(waitUntil([&] { return !document.isPreviewing() && wears(second, 0xf2593f); }));

    ASSERT_TRUE(page.click(".tabs [value=styles]"));
    ASSERT_TRUE(page.click(card(1003, " .all")));
    // Unlike the colours, which were checked on the selected chart, this reaches the first chart
    // too, although it is not selected.
    EXPECT_TRUE(waitUntil([&] { return wears(first, 0x4f8dff) && wears(second, 0x4f8dff); }));
}

TEST(StorePages, InsertFromTheQuickDropDownAfterAChangeOfType)
{
    TestHost host({.app = "orv", .user = "ann", .store = true});
    Document &document = host.document();
    PaneView view(host, KxOnlineChartPage::QelQuickDropDown, "?tag=column");
    const WebPage page(&view);
    ASSERT_TRUE(page.waitUntil(exists(card(1001, ""))));

    // With nothing selected, using a card has to insert a chart instead of restyling one.
    document.selectShapes({});
    // The same message the drop-down sends when it is opened again for another type; it makes the
    // page move from columns to pies.
    view.callbackToJS("onOrvPushUIEvent", QVariantMap{{"param", QVariantMap{{"charttype", "Pie"}}}});
    ASSERT_TRUE(page.click(card(10001, " .use")));
    ASSERT_TRUE(waitUntil([&] { return document.selectedChart(); }));
    EXPECT_EQ(document.selectedChart()->chart->type, charts::chartTypeCode("normal-pie"));
}
