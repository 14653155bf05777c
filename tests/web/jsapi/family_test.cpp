#include "web/jsapi/pagecalltest.h"

#include "dizaver/ktilbojsapihost.h"
#include "dizaver/kxcommonwebdialog.h"
#include "hullkit/kcommonevent.h"
#include "services/companions/modules.h"
#include "services/objects/keventfilter.h"
#include "services/state/kctonlinechartbridge.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "support/fakebrowser.h"

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>

namespace {

using testing::HasSubstr;
using PageCalls = PageCallTest;

TEST_F(PageCalls, MalformedCallsAreRefusedWithTheirTexts)
{
    const QString invalid = refusal("input json invalid");
    const QString noType = refusal("parameter of 'charttype' is unspecified");
    const QString noWidth = refusal("parameter of 'width' is empty or less then zero");
    const QString url = QString("url: '%1'").arg(server.url("/never"));
    const QString badColor = "{colors: Array(12).fill('red').fill('no colour', 4, 5)}";
    ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow(); }));

    for (const char *method : {"httpGet", "httpPost", "httpPostJson", "proxyEncryptHttpPost"}) {
        for (const QString &params : QStringList{"", "'text'", "{}", "{timeout: 5}", "{timeout: -1, " + url + "}"})
            expectAnswer(method, params, invalid);
        EXPECT_EQ(page.call(method, {{"url", server.url("/never")}})["errormsg"], "input json invalid") << method;
    }
    for (const char *method : {"insertOnlineChart", "insertWebChart", "applyOnlineChartBatch"}) {
        expectAnswer(method, "{" + url + "}", refusal("parameter of 'id' is empty"));
        expectAnswer(method, "{id: '7'}", refusal("parameter of 'url' is empty"));
    }
    expectAnswers({
        {"proxyRequestRecommend", "{}", invalid},
        {"proxyRequestRecommend", "{timeout: -1}", invalid},
        {"checkNetwork", "", invalid},
        {"checkNetwork", "{timeout: 5}", invalid},
        {"checkNetwork", "'{\"timeout\": -1}'", invalid},
        {"rsaEncrypt", "{data: {}}", invalid},
        {"rsaEncrypt", "{data: {there: 'is no key'}}", refusal("encrypt failed")},
        {"setDragArea", "1, 2, 3", invalid},
        {"dataWarehouseSend", "{content: []}", "{callstatus: 'failed', errormsg: 'eventName is empty'}"},
        {"insertChart", "{charttype: 'nonsense'}", noType},
        {"canGenerateChartImage", "{}", noType},
        {"generateChartImage", "{width: 10}", noType},
        {"generateChartImage", "{charttype: 'pie'}", noWidth},
        {"generateChartImage", "{charttype: 'pie', width: -3}", noWidth},
        {"insertOnlineChartTheme", "{colors: Array(11).fill('red')}", refusal("parameter of 'colors' is empty")},
        {"insertOnlineChartTheme", "{colors: Array(13).fill('red')}", refusal("parameter of 'colors' is empty")},
        {"insertOnlineChartTheme", badColor, refusal("item of 'colors' is invalid color")},
        {"showPreviewTheme", "{}", refusal("input json invalid. no colors.")},
        {"showPreviewTheme", badColor, refusal("input json invalid. colors item error.")},
        {"showPreview", "{url: 'x'}", refusal("input json invalid. no id.")},
        {"showPreview", "{id: '1', chartType: 2, url: 'x'}", refusal("input json invalid. no url or chartstyle.")},
        {"showPreview", "{chartstyle: 201}", refusal("invalid resType.")},
        {"deleteLater", "", refusal("unknown method")},
        {"onCallBackToJs", "'reply', 'text'", refusal("unknown method")},
        {"dragArea", "", refusal("unknown method")},
    });
    EXPECT_EQ(server.count("/never"), 0);
    EXPECT_EQ(page.takeTexts("reply"), QStringList());
    EXPECT_EQ(document().undoStack().count(), 0);
    EXPECT_FALSE(document().isPreviewing());
}

TEST_F(PageCalls, TheAccountCallsFollowTheUser)
{
    expectAnswers({
        {"isUserLogin", "", "{login: '1', result: '1'}"},
        {"getUserInfo", "", "{result: {id: 'ann', cookie: 'plotbay_user=ann'}}"},
        {"getUserInfoCookie", "", "{result: 'plotbay_user=ann'}"},
        {"common.account.logout", "", "{}"},
        {"isUserLogin", "", "{login: '0', result: '1'}"},
        {"login", "{loginSrc: 'a', from: 'b'}", "{}"},
        {"login", "{qrcode: 'q'}", "{}"},
        {"login", "", "{}"},
    });
    const std::string log = host.log().toStdString();
    EXPECT_THAT(log, HasSubstr(R"({"bizSrc":"-","bizSrcDetail":"-","from":"b","loginSrc":"a","qrcode":"-"})"));
    EXPECT_THAT(log, HasSubstr(R"({"bizSrc":"-","bizSrcDetail":"-","from":"-","loginSrc":"","qrcode":"q"})"));
    EXPECT_THAT(log, HasSubstr("sign-in asked for by {}"));
}

TEST_F(PageCalls, FeaturesThatNeedTheAppsStateEndWithIt)
{
    const QString on = success("{enabled: true}");
    const QString off = success("{enabled: false}");
    expectAnswers({{"getFeatureConfig", "{name: 'dychart'}", on},
                   {"getFeatureConfig", "{name: 'dychart_qhnova'}", on},
                   {"getFeatureConfig", "{name: 'unknown'}", off}});
    document().insertChart(redTemplate(standin::charts::Kind::Dynamic).sample());
    expectAnswer("getFeatureConfig", "{name: 'dychart_osr'}", on);

    host.announceQuit();
    expectAnswers({{"getFeatureConfig", "{name: 'dychart'}", off},
                   {"getFeatureConfig", "{name: 'dychart_osr'}", off},
                   {"getLastChartInfo", "", success("{chartName: ''}")},
                   {"isDsDataFitRule", "{rule_new: ''}", success("false")},
                   {"showModelDialog", "", success("{status: 'cancel'}")},
                   {"showUserInfoTips", "", "{}"}});
}

TEST_F(PageCalls, TheWindowCallsBecomeSignals)
{
    using Api = KCTWebViewJsApiBase;
    const QSignalSpy dragArea(view->api(), &Api::dragArea);
    const QSignalSpy hide(view->api(), qOverload<>(&Api::hideWindow));
    const QSignalSpy show(view->api(), qOverload<>(&Api::showWindow));
    const QSignalSpy pane(view->api(), &Api::openTaskPane);
    expectAnswers({{"setDragArea", "10, 20, 300, 40", "{}"},
                   {"hideWindow", "", "{}"},
                   {"showWindow", "", "{}"},
                   {"showWindow", "", "{}"},
                   {"openOnlineTaskPane", "{}", "{}"},
                   {"openOnlineTaskPane", "{url: 'u'}", "{}"},
                   {"showModelDialog", "{type: '2'}", success("{}")}});
    EXPECT_EQ(dragArea, QList<QVariantList>{{QRect(10, 20, 300, 40)}});
    EXPECT_EQ(hide.size(), 1);
    EXPECT_EQ(show.size(), 2);
    EXPECT_EQ(pane, QList<QVariantList>{{"u"}});
}

TEST_F(PageCalls, TheViewShowsThePageWhenToldAndAsksItsHolderToClose)
{
    QWidget holder;
    BlankView *held = openView(&holder);
    const QSignalSpy shown(held, &BlankView::webWidgetShown);
    int closeRequests = 0;
    new KEventFilter(&holder, [&](QObject *, QEvent *event) {
        closeRequests += event->type() == KCommonEvent::ClosePopup;
        return false;
    });
    emit held->api()->webPageInitialed();
    EXPECT_EQ(shown.size(), 1);

    WebPage(held).call("closeWindow");
    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(held->isHidden());
}

TEST_F(PageCalls, TheModalMessageAnswersWhenItClosesUnlessThePageHasGone)
{
    onModalBox([this](QWidget *) {
        // Pages go on working behind the box.
        expectAnswer("isUserLogin", "", "{login: '1', result: '1'}");
    });
    expectAnswer("showModelDialog", "", success("{status: 'cancel'}"));

    // A page in a dialog has the box over that dialog.
    QDialog holder(host.window());
    holder.show();
    const WebPage inDialog(openView(&holder));
    QWidget *over = nullptr;
    onModalBox([&](QWidget *box) { over = box->parentWidget(); });
    inDialog.call("showModelDialog");
    EXPECT_EQ(over, &holder);

    onModalBox([this](QWidget *) { delete view; });
    page.run(WebPage::callScript("showModelDialog", {{"type", "1"}}));
    EXPECT_TRUE(waitUntil([this] { return !view; }));
}

TEST_F(PageCalls, PagesSendEventsAndLoadTimes)
{
    expectAnswers({
        {"dataWarehouseSend",
         "{eventName: 'seen', content: [{attribute: 'a', value: 1}, 'x', {}, {attribute: 'a', value: 2}]}",
         "{callstatus: 'ok'}"},
        {"onJsHandlerCallLivePreviewData", "{resType: 'Charts', from: 'taskbar'}", "{}"},
        {"uploadTimeInfo", "{from: 'taskbar', dropped: 1}", "{}"},
        {"uploadTimeInfo", "{from: 'taskbar', first_preview_response_time: 30, a: 1, z: 2}", "{}"},
    });
    ASSERT_EQ(host.events("seen").size(), 1);
    EXPECT_EQ(host.events("seen").first().probability, 1);
    QStringHash fields = host.events("seen").first().fields;
    fields.remove("component");
    EXPECT_EQ(fields, QStringHash({{"a", "2"}}));

    // The record is complete only with the view's own time, and "z" is in it only if it came before the last point.
    ASSERT_EQ(host.events("tilbo_chart_upload").size(), 1);
    fields = host.events("tilbo_chart_upload").first().fields;
    EXPECT_EQ(fields["a"] + fields["z"] + fields["first_preview_response_time"], "1230");
    // The browser's start counts from the load of its page.
    EXPECT_LT(fields["show_time"].toLongLong(), 60'000);
    EXPECT_FALSE(fields.contains("dropped"));
    EXPECT_TRUE(fields.contains("upload_local_time"));
}

TEST_F(PageCalls, BroadcastsReachOtherPagesAndTheDialogsTheyOpen)
{
    page.call("openWebDialog", {{"url", view->url()}});
    const QPointer dialog = host.window()->findChild<dizaver::KxCommonWebDialog *>();
    const WebPage other(dialog);
    other.listen("reply");
    const QVariantMap module = other.call("getModuleInfo")["result"].toMap();
    EXPECT_EQ(module["name"], "onlinechart");
    EXPECT_EQ(module["localStoragePath"], host.dataDir() + "/onlinechart/localstorage.db");
    EXPECT_TRUE(module["skinConfigPath"].toString().endsWith("/res/skin.conf"))
        << qPrintable(module["skinConfigPath"].toString());
    EXPECT_EQ(other.call("insertChart")["errormsg"], "unknown method");

    expectAnswers({{"boardcastCustomMessage", "{msgProc: 'reply', msgProcArgs: {a: [1]}}", "{}"},
                   {"boardcastCustomMessage", "JSON.stringify({msgProc: 'reply', msgProcArgs: {b: 2}})", "{}"},
                   {"boardcastCustomMessage", "{}", "{}"},
                   {"publishMessage", "{msgProc: 'reply', msgProcArgs: {all: true}}", "{}"}});
    EXPECT_EQ(other.takeTexts("reply"), QStringList({R"({"a":[1]})", R"({"b":2})", R"({"all":true})"}));
    EXPECT_EQ(page.takeTexts("reply"), QStringList(R"({"all":true})"));

    dialog->close();
    ASSERT_TRUE(waitUntil([&] { return !dialog; }));
    EXPECT_EQ(liveJsApiList().size(), 1);
    EXPECT_EQ(KTilboJsApiHost::instance()->apis().size(), 1);
}

TEST_F(PageCalls, OnlyWebAddressesAreOpenedAndInTheOwnBrowserOnlyOnRequest)
{
    FakeBrowser system;
    const FakeOwnBrowser own;
    QList<Exchange> others;
    for (const char *url :
         {"file:///etc/passwd", "file://localhost/etc/passwd", "ftp://host.invalid/x", "smb://host.invalid/s"}) {
        for (const char *method : {"navigateOnNewWindow", "openTilboResourceShop"}) {
            others.append({method, QString("{url: '%1', kestrelnav: true}").arg(url), "{}"});
            others.append({method, QString("{url: '%1'}").arg(url), "{}"});
        }
    }
    expectAnswers(others);
    expectAnswers({{"navigateOnNewWindow", "{url: 'https://own.test/', kestrelnav: true}", "{}"},
                   {"openTilboResourceShop", "{url: 'https://shop.test/', kestrelnav: true}", "{}"},
                   {"navigateOnNewWindow", "{url: 'https://system.test/'}", "{}"}});
    EXPECT_EQ(system.opened(), QList<QUrl>{QUrl("https://system.test/")});
    EXPECT_EQ(own.opened, QStringList({"https://own.test/", "https://shop.test/"}));
}

TEST_F(PageCalls, TheReminderIsDeclinedAndReportedAlsoInALaterWindow)
{
    expectAnswer("showUserInfoTips", "", "{}");
    expectReply("false");
    ASSERT_EQ(host.events("tilbo_popup_display").size(), 1);
    EXPECT_EQ(host.events("tilbo_popup_display").first().probability, 1);
    QStringHash fields = host.events("tilbo_popup_display").first().fields;
    fields.remove("component");
    EXPECT_NE(moduleFileVersion(addinAddress()), "");
    EXPECT_EQ(fields, QStringHash({{"mod_name", "qel"},
                                   {"app_id", "tilbo_chart"},
                                   {"app_ver", moduleFileVersion(addinAddress())},
                                   {"name", "guide_popup"},
                                   {"show", "0"},
                                   {"reason", "0"}}));

    // The bridge goes with its window, and this page with a request on its way.
    const QPointer bridge = KxOnlineChartStyleControll::instance()->bridge();
    host.session().closeWindow();
    EXPECT_FALSE(bridge);
    host.session().openWindow();
    view = openView(host.window());
    KxWebViewJSContext context;
    context.parse(R"({"callback": "reply"})");
    view->api()->showUserInfoTips(context);
    delete view;
    drainEvents();
    EXPECT_EQ(host.events("tilbo_popup_display").size(), 2);
}

TEST_F(PageCalls, TheChartServiceAnswersTheCallsHandedToIt)
{
    const int id = document().insertChart(redTemplate(standin::charts::Kind::Dynamic).sample());
    const WebPage other(openView(host.window()));
    other.listen("dsChartAcceptClientEvent");

    // The result is the member that only the right method's answer has.
    for (const Exchange &row : QList<Exchange>{{"orvIsHugeData", "", "huge"},
                                               {"orvGetChartSourceDataRule", "", "rule"},
                                               {"orvScriptReady", "", "chart"},
                                               {"orvChartExport", "", "image"},
                                               {"orvSetChartBorder", "{border: true}", "border"},
                                               {"orvSetChartAggregate", "{aggregate: 'max'}", "aggregate"},
                                               {"orvGetChartAggregate", "", "aggregate"},
                                               {"orvBoardcastCustomMessage", "{a: 'b'}", "receivers"}}) {
        expectAnswer(row.method, row.params, "{}");
        EXPECT_TRUE(page.nextJson("reply")["result"].toMap()["data"].toMap().contains(row.result))
            << qPrintable(row.method);
    }
    EXPECT_EQ(document().shape(id)->serviceOptions, QVariantMap({{"border", true}, {"aggregate", "max"}}));
    EXPECT_EQ(other.nextJson("dsChartAcceptClientEvent")["result"], QVariantMap({{"a", "b"}}));

    expectAnswer("orvGetSupportFonts", "", "{}");
    expectReply("{data: {fonts: ['Times New Roman', 'SimSun', 'Consolas', 'Arial', 'SimHei', 'Courier New',"
                " 'Microsoft YaHei', 'Calibri']}}");
}

struct PageCallsWithoutCompanions : PageCallTest
{
    PageCallsWithoutCompanions()
        : PageCallTest({.user = "ann", .missing = {"ktilbocore", "ktilbocorelite", "ktilbobase", "tilbojsapiservice"}})
    {}
};

TEST_F(PageCallsWithoutCompanions, EveryCallStillAnswers)
{
    const QString noNetwork = refusal("getTilboNetWork failed");
    const QString error = success("{status: 'error'}");
    const QString theme = "{colors: Array(12).fill('red')}";
    ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow(); }));
    expectAnswers({
        {"httpGet", "{url: 'http://a.test'}", noNetwork},
        {"checkNetwork", "'{}'", noNetwork},
        {"proxyEncryptHttpPost", "{url: 'http://a.test', encrypt_data: {a: 1}}", noNetwork},
        {"proxyRequestRecommend", "{data: {}}", noNetwork},
        {"isUserLogin", "", "{login: '0', result: '1'}"},
        {"getUserInfo", "", "{result: {id: '', cookie: ''}}"},
        {"getUserInfoCookie", "", "{result: ''}"},
        {"login", "", "{}"},
        {"orvIsHugeData", "", "{}"},
        {"insertOnlineChart", "{}", refusal("cannot get tilbocore")},
        {"applyOnlineChartBatch", "{}", refusal("cannot get tilbocore")},
        {"insertChart", "{charttype: 'pie'}", refusal("parameter of 'charttype' is unspecified")},
        {"insertOnlineChartTheme", theme, error},
        {"showPreviewTheme", theme, error},
        {"showPreview", "{chartstyle: 201, resType: 'pie'}",
         "{callstatus: 'ok', errormsg: '', result: {previewInDoc: false}}"},
        {"getChartInfo", "", success("{}")},
        {"onJsHandlerCallLivePreviewData", "{resType: 'charts'}", "{result: {}}"},
        {"getBatchApplyEnable", "", success("{enable: false}")},
        {"isDsDataFitRule", "{rule_new: 'series>=99'}", success("true")},
    });
}

} // namespace
