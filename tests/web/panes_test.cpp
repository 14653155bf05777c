/*
 * Checks how the add-in's web views load their pages and what they tell them: the feature task
 * pane, the quick help bars and the quick chart drop-down. A scripted server answers the page
 * addresses with a page that records calls, and the tests compare those records. start has to come
 * first, since it creates the host; then a chart is inserted or selected, a command is created by
 * name and asked for its widget. Reading the records empties them, so an expectation covers only
 * what happened since the previous read, and moving a read changes what the next one sees.
 */
#include "hullkit/kcommandfactory.h"
#include "hullkit/kpopupcefwidget.h"
#include "hullkit/kquickhelpbutton.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxonlinewidget.h"
#include "services/commands/kxonlinechartgallerycommand.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "standin/charts/charttype.h"
#include "standin/host/document/document.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "support/webpage.h"
#include "web/jsapi/kctchartwebviewjsapibase.h"
#include "web/views/featurepane/kxtptilbofeaturechartcommand.h"
#include "web/views/featurepane/kxtptilbofeaturechartview.h"
#include "web/views/featurepane/kxtptilbofeaturegalleryview.h"
#include "web/views/quickhelp/kxonlinewebchartqhview.h"
#include "web/views/quicktype/plotbaytypequickdialog.h"

#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;
using standin::charts::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A page that only notes which of its functions the add-in calls, from the very start.
constexpr char RecordingPage[] = R"(<script>
    window.calls = [];
    for (const name of ['notifyShowEvent', 'notifyHideEvent', 'notifyChartUpdate', 'notifyBatchApplyEnable', 'NOX_Changed',
                        'onChartTypeChanged', 'dsChartAcceptClientEvent', 'notifyDisplay', 'notifyHide', 'onOrvPushUIEvent'])
        window[name] = text => calls.push(name + text);
    window.ready = plotbay.call('scriptReady').then(() => plotbay.call('pageInitialed'));
</script>)";

class Panes : public testing::Test
{
protected:
    // The page is scripted before the host exists, because the host's settings carry the server's
    // address. Each key gets a path of its own, so testDychartQuickHelp leads to
    // /page/testDychartQuickHelp and a view's address tells which setting it came from. Entries
    // passed in under the same keys are overwritten.
    void start(QVariantMap settings = {}, const QString &app = "qel")
    {
        TestServer::Reply page = TestServer::Reply::ok(RecordingPage);
        page.headers["Content-Type"] = "text/html";
        server.script("/page*", page);
        settings["common/OnlineChartDebug"] = true;
        for (const char *key : {"testFeatureTaskPanel", "testFeatureWebChartTaskPanel", "testFeatureDychartTaskPanel",
                                "testOnlineChartRecommend_QB", "testDychartQuickHelp", "testOnlineChartQelQuick"})
            settings[QString("common/") + key] = server.url("/page/") + key;
        host.emplace(TestHost::Setup{.app = app, .settings = settings});
    }

    // Kind and type are set independently, so any kind can be paired with any type name. The tests
    // count on the new chart becoming the selection: the pane changes pages after an insert
    // without a call to select. Waiting for idle lets the views react before the caller looks.
    int insert(Kind kind, const QString &type = "clustered-column")
    {
        auto chart = host->document().newChart(standin::charts::chartTypeCode(type));
        chart.kind = kind;
        const int id = host->document().insertChart(chart);
        waitForIdle();
        return id;
    }

    // Replaces the whole selection by one shape, which need not be a chart.
    void select(int id)
    {
        host->document().selectShapes({id});
        waitForIdle();
    }

    /// The calls since the last look. A round trip through the host makes sure that all of them have arrived.
    static QStringList calls(QWidget *view)
    {
        // ready holds the page back until both of its start-up calls are answered. splice(0) then
        // returns the records and empties the list in one step, so no call is reported twice or
        // dropped between two looks.
        return WebPage(view)
            .evaluate("ready.then(() => plotbay.call('isUserLogin')).then(() => calls.splice(0))")
            .toStringList();
    }

    KCommand *create(const QString &name)
    {
        return KCommandFactory::createCommand(name, host->window(), host->window());
    }

    // Declared before the host and so destroyed after it: the views can still reach their pages
    // while the host shuts down.
    TestServer server;
    std::optional<TestHost> host;
};

// Asks for the pane once but leaves it hidden, so each test decides when the first page is loaded.
class FeaturePane : public Panes
{
protected:
    void SetUp() override
    {
        start();
        command = qobject_cast<KxTpTilboFeatureChartCommand *>(create("KxTpTilboFeatureChartCommand"));
        pane =
            qobject_cast<KxTpTilboFeatureChartView *>(command->requestWidget(host->window(), KCommand::ExtendedWidget));
        pane->resize(320, 480);
    }

    // Reads whichever page is current at that moment. After the pane has switched pages, this is
    // the new page's list; the records of the page left behind stay there until it is current
    // again.
    QStringList calls() { return Panes::calls(pane->currentPage()); }

    KxTpTilboFeatureChartCommand *command = nullptr;
    KxTpTilboFeatureChartView *pane = nullptr;
};

TEST_F(FeaturePane, FollowsTheSelectionAndTellsOnlyOfChanges)
{
    // The document opens with a chart selected. Its id is kept so that the test can return to it
    // after visiting the other kinds.
    const int chart = host->document().selectedShape()->id;
    EXPECT_EQ(command->requestWidget(host->window(), KCommand::ExtendedWidget), pane);
    waitForIdle();
    // Neither the request for the pane nor the idle time has created a page; that waits for the
    // first show.
    EXPECT_THAT(liveJsApiList(), IsEmpty());

    pane->show();
    // A record is the function's name followed directly by its argument, here an empty object.
    // ElementsAre also fixes the order: the chart's data arrives before the show event.
    EXPECT_THAT(calls(), ElementsAre("notifyChartUpdate{}", "notifyShowEvent{}"));
    EXPECT_EQ(pane->currentPage()->property("livepreview_track_id"), "taskbar");
    pane->hide();
    pane->show();
    EXPECT_THAT(calls(), ElementsAre("notifyHideEvent{}", "notifyShowEvent{}")) << "the page is loaded once";
    host->document().editShape(chart, [](standin::Shape &shape) { shape.chart->title = "Renamed"; });
    waitForIdle();
    // One edit must give one notifyChartUpdate. A repeat arriving during this second idle period
    // would break the exact match below.
    waitForIdle();
    KxOnlineChartStyleControll::instance()->notifyChartTypeChanged();
    EXPECT_THAT(calls(), ElementsAre("notifyChartUpdate{}", "onChartTypeChanged{}"));
    EXPECT_EQ(liveJsApiList().size(), 1);

    // Kind to insert, name of the page expected for it, and the query of that page's address. The
    // map and dynamic pages share the entrance values, and only the map adds its chart type.
    const std::tuple<Kind, const char *, const char *> pages[] = {
        {Kind::Map, "plotbay_feature_dymapchart", "dschart_type=map&entrance=toolbar&upperEntrySource=taskbar_default"},
        {Kind::Dynamic, "plotbay_feature_dychart", "entrance=toolbar&upperEntrySource=taskbar_default"},
        {Kind::Web, "plotbay_feature_webchart", ""}};
    for (const auto &[kind, name, query] : pages) {
        insert(kind);
        EXPECT_EQ(pane->currentPage()->name(), name);
        EXPECT_EQ(QUrl(pane->currentPage()->url()).query(), query) << name;
        // The pane was already visible, so a page reached through the selection gets no show
        // event, and no chart update either.
        EXPECT_THAT(calls(), IsEmpty()) << name;
    }

    // Coming back is news to the page, although the data is the same.
    select(chart);
    EXPECT_THAT(calls(), ElementsAre("notifyChartUpdate{}"));
    // A column chart combined with a line chart cannot be batch applied, which the page learns as
    // enable false. Contains leaves room for the other calls that come with a new chart.
    insert(Kind::Normal, "clustered-column-chart-line-chart");
    EXPECT_THAT(calls(), testing::Contains(R"(notifyBatchApplyEnable{"enable":false})"));
    // So is a type that a page puts in.
    WebPage(pane->currentPage()).call("insertChart", {{"charttype", "line"}});
    waitForIdle();
    EXPECT_THAT(calls(), testing::Contains("onChartTypeChanged{}"));
    pane->hide();
    EXPECT_THAT(calls(), ElementsAre("notifyHideEvent{}"));
}

// The web chart's page receives the entry name adapted to it, restab_chart becoming
// restab_webchart, while the map page at the end keeps the action as it was given.
TEST_F(FeaturePane, RelaysTheActionThatOpenedIt)
{
    const QVariantMap action{{"second_entry", "restab_chart"}};
    insert(Kind::Web);
    pane->show();
    // Drops the records of the opening, so that the exact match below sees only the relayed
    // action.
    calls();
    command->onOpenTpbyAction(action);
    EXPECT_THAT(calls(), ElementsAre(R"(NOX_Changed{"second_entry":"restab_webchart"})"));
    // The page can also ask for the action afterwards and gets the adapted name, as does native
    // code through contextInfo. A context name other than the known one gives an empty map.
    EXPECT_EQ(WebPage(pane->currentPage()).call("common.tilbofeature.getNOXInfo")["result"].toMap()["second_entry"],
              "restab_webchart");
    auto *batchOwner = qobject_cast<KCTChartWebViewJsApiBase *>(pane->currentPage()->getJsApi());
    EXPECT_EQ(batchOwner->contextInfo("NOX")["second_entry"], "restab_webchart");
    EXPECT_EQ(batchOwner->contextInfo("other"), QVariantMap());
    command->onOpenTpbyAction({{"second_entry", "restab_webchart"}});
    EXPECT_THAT(calls(), ElementsAre(R"(NOX_Changed{"second_entry":"restab_webchart"})")) << "already the web chart's";

    // The map page is still loading when the action comes.
    insert(Kind::Map);
    command->onOpenTpbyAction({{"uievent", QVariantMap{{"action", "edit"}, {"entry", "menu"}}}});
    // Both actions go out before the load has finished. The first must not be lost, and the second
    // must not replace it, since they travel in different ways.
    command->onOpenTpbyAction(action);
    EXPECT_TRUE(waitUntil([&] { return pane->currentPage()->isLoadFinished(); }));
    // The entries beside action are flattened into a list of name and value, so {entry: menu}
    // becomes ["entry","menu"]. The filter leaves out calls that have nothing to do with the
    // event.
    EXPECT_THAT(calls().filter("dsChart"),
                ElementsAre(R"(dsChartAcceptClientEvent{"callstatus":"ok","methodName":"dsOnOrvPushUiEvent",)"
                            R"("result":{"action":"edit","param":["entry","menu"]}})"));
    EXPECT_EQ(pane->currentPage()->property("noxInfo").toMap(), action);
}

using QuickHelp = Panes;

TEST_F(QuickHelp, PagesLoadAtOnceAndHearOfLaterShowings)
{
    start();
    // Command, the setting whose page it loads, and the size of its view. Two of them share a page
    // address and differ only in size.
    const std::tuple<const char *, const char *, QSize> commands[] = {
        {"KxQelOnlineChartQhbCommand", "testOnlineChartRecommend_QB", {440, 355}},
        {"KxOnlineDychartQhCommand", "testDychartQuickHelp", {440, 406}},
        {"KxOnlineWebchartQhCommand", "testOnlineChartRecommend_QB", {444, 391}},
    };
    for (const auto &[name, page, size] : commands) {
        KPopupWidget popup(host->window());
        auto *view =
            qobject_cast<KxOnlineChartGalleryView *>(create(name)->requestWidget(&popup, KCommand::ExtendedWidget));
        popup.setContentWidget(view);
        EXPECT_EQ(view->url(), server.url("/page/") + page);
        EXPECT_EQ(view->size(), size);
        // The page answers here although the popup has not been shown yet, so it was loaded on
        // request and not on display.
        EXPECT_THAT(calls(view), IsEmpty());

        popup.show();
        WebPage(view).call("closeWindow");
        EXPECT_TRUE(waitUntil([&] { return !popup.isVisible(); }));
        popup.show();
        // Two showings with a close between them leave a single notifyDisplay: the first showing
        // goes unannounced, because the page has only just loaded.
        EXPECT_THAT(calls(view), ElementsAre("notifyDisplay")) << name;
    }
}

TEST_F(QuickHelp, MapsGetNoneAndTheButtonIsReportedOnce)
{
    start();
    KCommand *dynamic = create("KxOnlineDychartQhCommand");
    for (const Kind kind : {Kind::Map, Kind::Dynamic}) {
        insert(kind);
        dynamic->update();
        EXPECT_EQ(dynamic->isEnabled(), kind == Kind::Dynamic);
    }

    // The ordinary bar asks the host only; the web chart's bar asks the common rule and then the chart.
    KCommand *ordinary = create("KxOnlineChartQhbCommand");
    KCommand *web = create("KxOnlineWebchartQhCommand");
    insert(Kind::Web);
    // Mode, then whether the ordinary and the web chart's bar are enabled. Read-only turns both
    // off, while co-editing turns off only the web chart's.
    const std::tuple<standin::Document::Mode, bool, bool> modes[] = {
        {{}, true, true}, {{.readOnly = true}, false, false}, {{.coEdited = true}, true, false}};
    for (const auto &[mode, ordinaryEnabled, webEnabled] : modes) {
        host->document().setMode(mode);
        ordinary->update();
        web->update();
        EXPECT_EQ(ordinary->isEnabled(), ordinaryEnabled) << mode.readOnly << mode.coEdited;
        EXPECT_EQ(web->isEnabled(), webEnabled) << mode.readOnly << mode.coEdited;
    }
    // The loop ends in co-edited mode, which would otherwise last into the checks below.
    host->document().setMode({});

    host->document().selectCells({40, 40, 3, 3});
    EXPECT_FALSE(qobject_cast<KxOnlineChartGalleryCommand *>(create("KxQelOnlineChartQhbCommand"))->isDataSourceValid())
        << "the spreadsheet's bar needs cells with data";
    KQuickHelpButton button;
    // Synced twice on purpose: a second sync of the same button must not attach a second reporter.
    ordinary->syncCommandInfo(&button);
    ordinary->syncCommandInfo(&button);
    host->clearEvents();
    button.show();
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    // One showing and one click after clearEvents make two events. Reporting twice would raise the
    // number, and a reporter that swallowed the click would leave the spy below empty.
    EXPECT_EQ(host->events().size(), 2);
    EXPECT_EQ(clicked.count(), 1) << "the reporter only listens";
}

/// Outside the spreadsheet a chart brings its own data, so the pages that insert need no cells.
class PanesInText : public Panes, public testing::WithParamInterface<const char *>
{
};

TEST_P(PanesInText, InsertWithoutAskingForCells)
{
    // The parameter becomes the app the host plays, in place of the default qel.
    start({}, GetParam());
    auto *pane = qobject_cast<KxTpTilboFeatureChartView *>(
        create("KxTpTilboFeatureChartCommand")->requestWidget(host->window(), KCommand::ExtendedWidget));
    // With a text box selected, not even the spreadsheet's chart check would pass.
    select(host->document().insertShape({}));
    EXPECT_TRUE(qobject_cast<KxOnlineChartGalleryCommand *>(create("PlotbayTypeQuickCommand"))->isDataSourceValid());
    pane->show();
    // The records are not needed here; the call waits until the page has started, before its API
    // object is examined.
    calls(pane->currentPage());
    auto *paneApi = qobject_cast<KCTWebViewJsApiBase *>(pane->currentPage()->getJsApi());
    ASSERT_TRUE(paneApi) << pane->currentPage()->name().toStdString();
    EXPECT_TRUE(paneApi->isDataSourceValid());

    // Only the word processor's web chart bar lets the host's bar stop filtering while it shows.
    KPopupWidget popup(host->window());
    QWidget *bar = create("KxOnlineWebchartQhCommand")->requestWidget(&popup, KCommand::ExtendedWidget);
    // The same command builds a different widget depending on the app: the cast succeeds for orv
    // and has to give null for vyx.
    EXPECT_EQ(qobject_cast<KxOnlineWebChartQhView *>(bar) != nullptr, QString(GetParam()) == "orv");
}

INSTANTIATE_TEST_SUITE_P(Apps, PanesInText, testing::Values("orv", "vyx"));

// Opens and closes drop-downs around one command, which keeps the web page alive between them.
// Destroying the popup returned by open stands for closing the drop-down, and the page pointer
// then shows whether the page survived.
class QuickDropDown : public Panes
{
protected:
    /// A drop-down as the host builds one for each opening.
    std::unique_ptr<KPopupWidget> open(const QString &type)
    {
        // Reused for later openings. A new command each time would have no page to hand on.
        if (!command)
            command = create("PlotbayTypeQuickCommand");
        auto popup = std::make_unique<KPopupCefWidget>(host->window());
        // Set before the page is requested, because the type goes into the page's address: Column
        // gives tag=column and keyword=Column.
        popup->setProperty("chart_type", type);
        auto *place = new KxOnlineWidget;
        popup->setContentWidget(place);
        page = command->requestWidget(place, KCommand::ExtendedWidget)->findChild<PlotbayTypeQuickDialog *>();
        popup->popup(host->window()->centralWidget());
        return popup;
    }

    // Tells whether the waiting widget lies over the web page in the stack. The page must exist
    // when this is called.
    bool isCovered() const
    {
        return qobject_cast<QStackedLayout *>(page->layout())->currentWidget() == page->waitingWidget();
    }

    KCommand *command = nullptr;
    // Becomes null by itself when the page is deleted, which is how the tests observe its release.
    QPointer<PlotbayTypeQuickDialog> page;
};

TEST_F(QuickDropDown, KeepsOnePageBetweenOpeningsUntilMemoryIsLow)
{
    start();
    auto popup = open("Column");
    const QPointer first = page;
    EXPECT_EQ(QUrl(page->url()).path(), "/page/testOnlineChartQelQuick");
    EXPECT_EQ(QUrl(page->url()).query(),
              "tag=column&keyword=Column&entrance=qelinsColumn&upperEntrySource=insert_Column&version=chart19");
    EXPECT_THAT(calls(page).filter("onOrvPushUIEvent"), testing::SizeIs(1));
    // The main window is no drop-down, so the command has no page to give it.
    EXPECT_EQ(command->requestWidget(host->window(), KCommand::ExtendedWidget), nullptr);

    popup.reset();
    EXPECT_THAT(calls(page), ElementsAre("notifyHide"));
    popup = open("Column");
    // The type is unchanged, so the kept page is already right and can be seen at once.
    EXPECT_FALSE(isCovered());
    popup.reset();
    calls(page);
    popup = open("Line");
    EXPECT_EQ(page, first);
    // For another type the kept page is covered, as it would still show the columns. It is told of
    // the change rather than loaded again, hence the single request counted below.
    EXPECT_TRUE(isCovered());
    // The filter matches a part of the record, which leaves the fields after charttype open.
    EXPECT_THAT(calls(page).filter(R"(onOrvPushUIEvent{"action":"notifyChange","param":{"charttype":"Line")"),
                testing::SizeIs(1));
    EXPECT_EQ(server.count("/page*"), 1);
    EXPECT_EQ(page->property("livepreview_track_id"), "charttypeicon");
    host->document().selectShapes({host->document().insertShape({})});
    EXPECT_FALSE(qobject_cast<KCTWebViewJsApiBase *>(page->getJsApi())->isDataSourceValid())
        << "in the spreadsheet the page inserts from the cells";

    page->setDropMenuHeight(false);
    // The fixed content size plus the popup's margins on both sides: margins of 8 all round would
    // give 460 by 298.
    EXPECT_EQ(popup->size(), QSize(444, 282).grownBy(popup->totalMargins()));
    QVariantMap info;
    page->getDropMenuInfo(info);
    EXPECT_EQ(info["bNormal"], false);
    EXPECT_GT(info["userClickTimeStamp"].toULongLong(), 0U);

    emit KxApplication::instance()->signalReduceMemory();
    // A page in use survives the low-memory signal. Only once its popup is gone does the same
    // signal release it, together with its API object.
    EXPECT_TRUE(page);
    popup.reset();
    emit KxApplication::instance()->signalReduceMemory();
    EXPECT_FALSE(page);
    EXPECT_THAT(liveJsApiList(), IsEmpty());
}

TEST_F(QuickDropDown, ReleasesItsPageAfterAWholeIntervalHiddenOrWithTheCommand)
{
    constexpr auto interval = 20ms;
    start({{"plugins/webwidget/backroundinterval", qlonglong(interval.count())}});
    auto popup = open("Pie");
    calls(page);

    // Opened again within the interval, the page outlives the count that began when it was hidden, and hears that it
    // is shown each time. The marker starts with that count and runs twice as long, so once it has fired the holder's
    // own timer would have too.
    for (int round = 0; round < 2; ++round) {
        popup.reset();
        bool intervalOver = false;
        // Fires after 40 ms for an interval of 20 ms. A precise timer keeps the comparison with
        // the holder's timer meaningful at such short times.
        QTimer::singleShot(2 * interval, Qt::PreciseTimer, [&] { intervalOver = true; });
        popup = open("Pie");
        ASSERT_TRUE(waitUntil([&] { return intervalOver; }));
        // Lets a release that is already due take place before the page is checked.
        drainEvents();
        ASSERT_TRUE(page) << round;
        EXPECT_THAT(calls(page).filter("notifyDisplay"), testing::SizeIs(1)) << round;
    }

    popup.reset();
    EXPECT_TRUE(waitUntil([&] { return !page; }));
    EXPECT_THAT(liveJsApiList(), IsEmpty());

    // The returned popup is a temporary, destroyed at the end of this statement. The page is
    // therefore hidden at once, yet still there, because its interval has only begun.
    open("Pie");
    ASSERT_TRUE(page);
    // Takes the page along immediately, without waiting for the interval. The fixture's pointer is
    // not reset, so open must not be called after this.
    delete command;
    EXPECT_FALSE(page);
}

} // namespace
