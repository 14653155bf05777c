#include "dizaver/klitepopupwidget.h"
#include "hullkit/kgalleryview.h"
#include "standin/app/mainwindow.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/contract.h"
#include "support/fakebrowser.h"
#include "support/galleryrig.h"
#include "support/pageloads.h"
#include "support/pointer.h"
#include "support/wait.h"
#include "support/webpage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

const QString apps[] = {"orv", "qel", "vyx"};

/// Closes the toasts that are up, so that the next step does not depend on how long one lingers.
void closeToasts()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("KLiteToastWidget") && window->isVisible())
            window->close();
    }
    drainEvents();
}

QWidget *visibleToast()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("KLiteToastWidget") && window->isVisible())
            return window;
    }
    return nullptr;
}

/// What varies from run to run in the page's traffic: times, and what the add-in encrypts afresh each time.
void varyPageTraffic(ContractRecord &record)
{
    record.ignoreRequests("/pictures/");
    record.countRequests("/icons/");
    // The pages size their grid whenever their layout changes.
    record.countPageCalls("calcItemSize");
    // The dialog's page reports its load time once it has settled, whatever step the tour is in.
    record.countPageCalls("onJsHandlerCallLivePreviewData", "chartwins");
    record.countPageCalls("uploadTimeInfo", "chartwins");
    record.countEvents("tilbo_chart_upload");
    for (const char *field : {"first_preview_response_time", "upload_local_time"})
        record.varyField(field, "ms");
    for (const char *field : {"network_start_time", "network_end_time", "timestamp"})
        record.varyField(field, "time");
    for (const char *field : {"encrypted", "sk", "en", "encrypted_aes_key", "encrypted_slide"})
        record.varyField(field);
}

/// Takes the screen with a modal box that the add-in puts up, and then answers it, for as long as it lives.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(ContractRecord &record)
    {
        m_timer.callOnTimeout([&record] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !(modal->inherits("QMessageBox") || modal->inherits("KLiteContentDlg")))
                return;
            record.snapshot();
            if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->defaultButton())
                box->defaultButton()->click();
            else if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->accept();
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

/// The chart core's preview window is no widget of the add-in's, and the record's screen leaves it out: this notes
/// what it shows, as a line of the screen.
void notePreviewWindow(ContractRecord &record)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "corePreviewWindow")
            continue;
        QString line = "preview window";
        if (window->isVisible()) {
            for (const char *name : {"previewTitle", "previewId"})
                line += QString(" %1=\"%2\"").arg(name, window->findChild<QLabel *>(name)->text());
        } else {
            line += " hidden";
        }
        record.add(ContractRecord::Channel::Screen, line);
    }
}

QWidget *view(const GalleryRig &rig, const char *name)
{
    return rig.dialog->findChild<QWidget *>(name);
}

/// Whether each call that the store's pages made for a later answer has had it.
bool answered(const ContractRecord &record)
{
    const QStringList lines = record.lines();
    // A call that is answered at once, as a refused one is, gets no later answer.
    return lines.filter(QRegularExpression("call \\w+ \\{\"callback\":\"onAnswer.* -> \\{\\}$")).size()
           == lines.filter(QRegularExpression("notify onAnswer")).size();
}

/// Makes the calls from the page, one after the other, for those that answer at once.
void callAll(const WebPage &page, const QList<std::pair<QString, QVariantMap>> &calls)
{
    for (const auto &[method, arguments] : calls)
        page.call(method, arguments);
    // What the calls changed in the document reaches the host's commands and bars on its next idle turn.
    waitForIdle();
}

class PageCallTour : public testing::TestWithParam<QString>
{
protected:
    QWidget *view(const char *name) const { return rig.dialog->findChild<QWidget *>(name); }
    QWidget *preview() const { return rig.dialog->findChild<QWidget *>("ChartTypeJsPreview"); }

    GalleryRig rig{{.app = GetParam(), .user = "ann"}};
};

// The recent and the favourite charts of the Insert Chart dialog, as their pages use the dialog: favourites, the
// preview panel and its buttons, a failed download told by a toast, the dialog's own calls and their refusals.
TEST_P(PageCallTour, DialogPage)
{
    ContractRecord record("pagecalls-dialog-" + GetParam(), rig.host, &rig.server);
    varyPageTraffic(record);
    const BoxAnswerer boxes(record);

    record.step("open my charts");
    rig.open();
    clickNamed(rig.dialog, "globalNavBtn#User");
    const WebPage recent(view("plotbay_recent"));
    ASSERT_TRUE(recent.waitUntil("document.querySelector('.placeholder.empty')"));
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));

    record.step("favourite two templates from the page");
    recent.evaluate("store.setCollected({id: 1003}, true).then(() => store.setCollected({id: 1004}, true))");

    record.step("go to the favourites");
    clickNamed(rig.dialog, "userTab#collection");
    const WebPage favourites(view("plotbay_collect"));
    ASSERT_TRUE(favourites.waitUntil("document.querySelectorAll('.card').length == 2"));
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));

    const auto previews = [&] { return record.lines().filter("call showPreview").size(); };
    record.step("preview the first favourite");
    ASSERT_TRUE(favourites.click(".card .preview"));
    waitForVisible(rig.dialog, "ChartTypeJsPreview");

    record.step("next in the preview");
    clickNamed(preview(), "next@operate");
    ASSERT_TRUE(waitUntil([&] { return previews() == 2; }));

    record.step("unfavourite from the preview");
    clickNamed(preview(), "collect@operate");
    ASSERT_TRUE(favourites.waitUntil("document.querySelectorAll('.card.collected').length == 1"));
    ASSERT_TRUE(waitUntil([&] { return previews() == 3; }));

    record.step("close the preview from the page");
    favourites.call("hidePreview");
    ASSERT_TRUE(waitUntil([&] { return preview()->isHidden(); }));

    record.step("a download that fails");
    rig.server.script("/templates/template-1003.json", Reply::status(500));
    ASSERT_TRUE(favourites.click(".card[data-id='1003'] .use"));
    ASSERT_TRUE(waitUntil([] { return visibleToast(); }));
    record.snapshot();
    closeToasts();
    ASSERT_TRUE(favourites.waitUntil("!document.querySelector('.card.busy')"));
    rig.server.unscript("/templates/template-1003.json");

    record.step("a toast with a link, and its link");
    favourites.listen("onToastLink");
    favourites.call("showToast", {{"text", "Saved as a favourite"},
                                  {"iconType", "success"},
                                  {"linkText", "Undo"},
                                  {"linkAction", "onToastLink"},
                                  {"messageType", "success"}});
    ASSERT_TRUE(waitUntil([] { return visibleToast(); }));
    record.snapshot();
    visibleToast()->findChild<QAbstractButton *>("operation")->click();
    favourites.nextText("onToastLink");
    closeToasts();

    record.step("calls that the dialog refuses");
    callAll(favourites, {{"showToast", {}},
                         {"showToast", {{"text", "t"}, {"iconType", "odd"}}},
                         {"showToast", {{"text", "t"}, {"linkText", "l"}}},
                         {"showPreview", {{"url", "u"}, {"chart_name", "n"}}},
                         {"showPreview", {{"id", "1"}, {"chart_name", "n"}}},
                         {"showPreview", {{"id", "1"}, {"url", "u"}}},
                         {"triggerAction", {{"action", "Close_Dialog"}}},
                         {"noSuchCall", {}}});

    record.step("ask about the dialog");
    callAll(favourites, {{"getCategoryTitle", {}},
                         {"getViewColumn", {}},
                         {"setViewColumn", {{"value", 3}}},
                         {"calcItemSize", {{"width", 1000}, {"space", 10}}},
                         {"calcItemSize", {{"width", 0}, {"space", 10}}},
                         {"getUseDocTheme", {}},
                         {"getFeatureConfig", {{"name", "dychart_qhnova"}}},
                         {"getFeatureConfig", {{"name", "unknown"}}},
                         {"isUserLogin", {}},
                         {"showModelDialog", {{"type", "2"}}}});

    record.step("ask about the selected chart");
    callAll(favourites, {{"getSelectChartInfo", {}},
                         {"getChartInfo", {}},
                         {"getLastChartInfo", {}},
                         {"canGenerateChartImage", {{"charttype", "pie"}}},
                         {"canGenerateChartImage", {{"charttype", "nosuchtype"}}},
                         {"generateChartImage", {{"width", 0}, {"height", 10}, {"charttype", "pie"}}},
                         {"isDsDataFitRule", {}}});

    record.step("native chart calls on the selected chart");
    const QVariantList colours{"#112233", "#223344", "#334455", "#445566", "#556677", "#667788",
                               "#778899", "#8899aa", "#99aabb", "#aabbcc", "#bbccdd", "#ccddee"};
    callAll(favourites, {{"insertChart", {{"charttype", "pie"}}},
                         {"insertChart", {{"charttype", "nosuchtype"}}},
                         {"insertOnlineChartTheme", {{"colors", colours.mid(1)}}},
                         {"insertOnlineChartTheme", {{"colors", colours}}}});

    record.step("select nothing and ask again");
    const QVector<int> selected = rig.document().selection().shapeIds;
    rig.document().selectShapes({});
    waitForIdle();
    callAll(favourites, {{"getSelectChartInfo", {}}, {"getChartInfo", {}}, {"getLastChartInfo", {}}});

    // The spreadsheet makes a chart of the selected cells, so with none it tells the user and refuses.
    record.step("insert a native chart with nothing selected");
    callAll(favourites, {{"insertChart", {{"charttype", "pie"}}}});

    record.step("use the document's theme from the page");
    favourites.call("setUseDocTheme", {{"value", true}});
    favourites.call("getUseDocTheme");

    record.step("broadcast from the favourites to the recent charts");
    recent.listen("onHello");
    favourites.listen("onHello");
    favourites.call("boardcastCustomMessage", {});
    favourites.call("boardcastCustomMessage", {{"msgProc", "onHello"}, {"msgProcArgs", QVariantMap{{"from", "fav"}}}});
    recent.nextText("onHello");

    record.step("back to the recent charts");
    // Each page lists its charts afresh when it is shown again.
    const auto loads = [&] { return record.lines().filter("call proxyRequestRecommend").size(); };
    qsizetype loaded = loads();
    clickNamed(rig.dialog, "userTab#recent");
    ASSERT_TRUE(waitUntil([&] { return loads() > loaded && answered(record); }));

    // Still nothing is selected in the spreadsheet, which refuses again; the other apps have their new pie selected.
    record.step("insert a favourite from the preview");
    loaded = loads();
    clickNamed(rig.dialog, "userTab#collection");
    ASSERT_TRUE(waitUntil([&] { return loads() > loaded && answered(record); }));
    ASSERT_TRUE(favourites.click(".card[data-id='1004'] .preview"));
    clickNamed(waitForVisible(rig.dialog, "ChartTypeJsPreview"), "use_btn@operate");
    if (GetParam() == "qel") {
        ASSERT_TRUE(waitUntil([&] { return record.lines().filter("screen    window QMessageBox").size() == 1; }));
        ASSERT_TRUE(favourites.waitUntil("!document.querySelector('.card.busy')"));
        record.step("select the chart again and insert");
        rig.document().selectShapes(selected);
        waitForIdle();
        clickNamed(preview(), "use_btn@operate");
    }
    ASSERT_TRUE(rig.waitForClose());
    // The task pane may come up for the new chart, and its page loads.
    if (QWidget *pane = rig.host.window()->findChild<QWidget *>("taskPane"); pane && pane->isVisible()) {
        ASSERT_TRUE(WebPage(pane).waitUntil("document.querySelector('.card')"));
    }
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));
    waitForIdle();
    EXPECT_TRUE(record.matches());
}

// The calls that every page has, from the recent charts of a user who is not signed in yet: the account, the page's
// own requests through the add-in with their failures and refusals, encryption, the page's telemetry and the window.
TEST(PageCallTours, AccountAndRequests)
{
    const FakeBrowser browser;
    GalleryRig rig({.app = "qel"});
    ContractRecord record("pagecalls-account-requests", rig.host, &rig.server);
    varyPageTraffic(record);
    const BoxAnswerer boxes(record);

    record.step("open my charts signed out");
    rig.open();
    clickNamed(rig.dialog, "globalNavBtn#User");
    const WebPage page(rig.dialog->findChild<QWidget *>("plotbay_recent"));
    ASSERT_TRUE(page.waitUntil("document.querySelector('.placeholder')"));

    record.step("ask about the account signed out");
    callAll(page, {{"isUserLogin", {}}, {"getUserInfo", {}}, {"getUserInfoCookie", {}}});

    record.step("sign in from the page");
    page.call("login", {{"loginSrc", "plotbay"}});
    auto *name = waitForVisible(rig.dialog, "signInDialog")->findChild<QLineEdit *>();
    record.snapshot();
    QTest::keyClicks(name, "ann");
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return rig.host.account()->isSignedIn(); }));
    ASSERT_TRUE(page.waitUntil("document.querySelector('.placeholder.empty')"));

    record.step("ask about the account signed in");
    callAll(page, {{"isUserLogin", {}}, {"getUserInfo", {}}});

    page.listen("reply");
    const auto answered = [&](const QString &method, const QVariantMap &arguments) {
        page.call(method, arguments, "reply");
        page.nextText("reply");
    };
    record.step("requests that the page makes through the add-in");
    rig.server.script("/page/hello", Reply::ok("grüße"));
    rig.server.script("/page/broken", Reply::status(500));
    answered("httpGet", {{"url", rig.server.url("/page/hello?a=1")}, {"header", QVariantMap{{"X-Page", "1"}}}});
    answered("httpPost", {{"url", rig.server.url("/page/broken")}, {"data", "a=1"}});
    answered("httpPostJson",
             {{"url", rig.server.url("/page/json")}, {"data", QVariantMap{{"a", QVariantList{1, "b"}}}}});
    answered("httpPostJson", {{"url", rig.server.url("/page/json")}, {"data", "text"}});
    const auto probe = [&] {
        page.evaluate(R"(plotbay.call("checkNetwork", {callback: "reply", params: [JSON.stringify({timeout: 0})]}))");
        page.nextText("reply");
    };
    probe();
    rig.server.script("/", Reply::status(503));
    probe();
    rig.server.unscript("/");

    record.step("requests that the add-in refuses");
    callAll(page, {{"httpGet", {}}, {"checkNetwork", {}}});
    page.call("httpGet", {{"url", rig.server.url("/page/hello")}});
    page.call("httpGet", {{"url", rig.server.url("/page/hello")}, {"timeout", -1}}, "reply");
    page.call("httpPostJson", {{"timeout", 10}}, "reply");

    record.step("encrypted requests");
    answered("proxyEncryptHttpPost", {{"url", rig.server.url("/page/sealed")},
                                      {"data", QVariantMap{{"a", 1}}},
                                      {"encrypt_data", QVariantMap{{"secret", "s"}}}});
    answered("proxyEncryptHttpPost", {{"url", rig.server.url("/page/sealed")}, {"data", QVariantMap{{"a", 1}}}});
    answered("proxyRequestRecommend", {{"data", QVariantMap{{"position", "p"}, {"mb_app", "chart"}, {"x", 1}}}});
    callAll(page, {{"rsaEncrypt", {{"data", QVariantMap{{"a", 1}}}}}, {"rsaEncrypt", {}}});

    record.step("the page's telemetry and load times");
    callAll(page,
            {{"dataWarehouseSend",
              {{"eventName", "page_click"},
               {"content", QVariantList{QVariantMap{{"attribute", "button"}, {"value", "one"}},
                                        QVariantMap{{"attribute", "button"}, {"value", "two"}}, 7, QVariantMap()}}}},
             {"dataWarehouseSend", {{"content", QVariantList()}}},
             {"uploadTimeInfo", {{"from", "tour"}}}});
    answered("showUserInfoTips", {});

    record.step("the page steers its window");
    callAll(page, {{"setDragArea", {}},
                   {"hideWindow", {}},
                   {"showWindow", {}},
                   {"openOnlineTaskPane", {{"url", "https://example.invalid/pane"}}},
                   {"navigateOnNewWindow", {{"url", "ftp://example.invalid/file"}}},
                   {"navigateOnNewWindow", {{"url", "https://example.invalid/help?topic=charts"}}},
                   {"showModelDialog", {{"type", "1"}}}});
    ASSERT_TRUE(waitUntil([&] { return !browser.opened().isEmpty(); }));
    for (const QUrl &url : browser.opened())
        record.add(ContractRecord::Channel::Page, "browser " + url.toString());
    EXPECT_TRUE(record.matches());
}

// The task pane beside the document, whose page previews templates, styles and colours, asks for the document's
// data, hands calls on to the chart service, and opens the host's chart dialog.
TEST_P(PageCallTour, TaskPane)
{
    ContractRecord record("pagecalls-pane-" + GetParam(), rig.host, &rig.server);
    varyPageTraffic(record);

    record.step("open the task pane");
    clickNamed(rig.host.window(), "TpChartFeature");
    const WebPage pane(rig.host.window()->findChild<QWidget *>("taskPane"));
    ASSERT_TRUE(pane.waitUntil("document.querySelector('.card')"));
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));

    const QString picture = rig.server.url("/pictures/1001-big.png");
    record.step("preview a template");
    pane.call("showPreview", {{"id", "1001"}, {"url", picture}, {"category_names", "Clustered Column"}});
    pane.call("getShowPreviewStatus");
    notePreviewWindow(record);

    record.step("preview a style of the selected chart");
    pane.call("showPreview", {{"chartstyle", 202}, {"resType", "pie"}, {"category_names", "Pie"}});
    notePreviewWindow(record);

    record.step("preview colours in the document");
    const QVariantList colours{"#112233", "#223344", "#334455", "#445566", "#556677", "#667788",
                               "#778899", "#8899aa", "#99aabb", "#aabbcc", "#bbccdd", "#ccddee"};
    pane.call("showPreviewTheme", {{"colors", colours}});
    pane.call("showPreview", {{"id", "1001"}, {"url", picture}, {"category_names", "Clustered Column"}});

    record.step("hide the previews");
    pane.call("hidePreview");
    notePreviewWindow(record);

    record.step("previews that the add-in refuses");
    QVariantList oddColours = colours;
    oddColours[4] = "no colour";
    callAll(pane, {{"showPreviewTheme", {{"colors", colours.mid(1)}}},
                   {"showPreviewTheme", {{"colors", oddColours}}},
                   {"showPreview", {{"url", picture}}},
                   {"showPreview", {{"id", "1001"}}},
                   {"showPreview", {{"chartstyle", 202}}}});

    record.step("ask for the document's data");
    callAll(pane, {{"getDocumentPreciseData", {}}, {"getBatchApplyEnable", {}}});

    record.step("calls for the chart service");
    pane.listen("reply");
    pane.call("orvGetSupportFonts", {}, "reply");
    pane.nextText("reply");
    callAll(pane, {{"orvGetSupportFonts", {}}});
    pane.call("orvIsHugeData", {{"rows", 10}}, "reply");
    pane.call("orvGetChartSourceDataRule", {}, "reply");

    record.step("open the chart dialog from the pane");
    pane.call("openChartTypeDialog", {{"from", "taskpane"}, {"charttype", "pie"}});
    const QPointer dialog = qobject_cast<QDialog *>(waitForVisible(rig.host.window(), "InsertChartDialog"));
    ASSERT_TRUE(dialog);
    // The store has fewer pies than a page holds, so the whole list has come once its end shows.
    waitForVisible(dialog, "view_more");
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));
    // The dialog's own answers, such as its scenes, and the reports that they bring; the round trips that wait for
    // them are the tour's own.
    record.ignoreRequests("/config/v1/remote");
    rig.settle();
    waitForIdle();
    EXPECT_TRUE(record.matches());
}

/// Rests the pointer on the avatar in the dialog's header, which opens the account panel; null when none opens.
QWidget *hoverAvatar(QDialog *dialog)
{
    QWidget *avatar = waitForVisible(dialog, "avatar");
    QCursor::setPos(avatar->mapToGlobal(avatar->rect().center()));
    // The panel closes again when it finds the pointer outside both itself and the avatar.
    if (!waitUntil([&] { return avatar->rect().contains(avatar->mapFromGlobal(QCursor::pos())); }))
        return nullptr;
    drainEvents();
    QApplication::setActiveWindow(dialog);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(avatar, &enter);
    QWidget *panel = nullptr;
    const auto shown = [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("KTilboPopupWebBase") && window->isVisible())
                panel = window;
        }
        return panel != nullptr;
    };
    if (!waitUntil(shown))
        return nullptr;
    // On to the panel, which keeps it open whichever window is active.
    QCursor::setPos(panel->geometry().center());
    return waitUntil([&] { return panel->geometry().contains(QCursor::pos()); }) ? panel : nullptr;
}

// The account panel under the avatar of the Insert Chart dialog, which only the older account area has (the newer one
// hides itself once the user is signed in): its page asks what it may offer, takes the user to the favourites, and
// signs out.
TEST(PageCallTours, AccountPanel)
{
    GalleryRig rig({.app = "qel", .user = "ann", .settings = {{"switches/PrivilegeResource", false}}});
    ContractRecord record("pagecalls-account-panel", rig.host, &rig.server);
    varyPageTraffic(record);

    record.step("open my charts");
    rig.open();
    clickNamed(rig.dialog, "globalNavBtn#User");
    const WebPage recent(waitForVisible(rig.dialog, "plotbay_recent"));
    ASSERT_TRUE(recent.waitUntil("document.querySelector('.placeholder.empty')"));
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));

    record.step("rest on the avatar");
    QWidget *panel = hoverAvatar(rig.dialog);
    ASSERT_TRUE(panel);
    const WebPage page(panel);
    ASSERT_TRUE(page.waitUntil("document.querySelector('.shortcut')"));
    ASSERT_TRUE(panel->isVisible());

    record.step("go to the favourites from the panel");
    ASSERT_TRUE(page.click(".shortcut[value=goto_collection]"));
    const WebPage favourites(waitForVisible(rig.dialog, "plotbay_collect"));
    ASSERT_TRUE(favourites.waitUntil("document.querySelector('.placeholder.empty')"));
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));

    record.step("sign out from the panel");
    panel = hoverAvatar(rig.dialog);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(WebPage(panel).click(".sign-out"));
    ASSERT_TRUE(waitUntil([&] { return !rig.host.account()->isSignedIn(); }));
    waitForVisible(rig.dialog, "login");
    // The panel closes itself, and both pages of the dialog ask afresh who is signed in.
    ASSERT_TRUE(waitUntil([&] {
        return !panel->isVisible() && record.lines().filter("call isUserLogin").filter("\"login\":\"0\"").size() == 2;
    }));
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));
    EXPECT_TRUE(record.matches());
}

/// Whether each call that the tour made with the page function "reply" for a later answer has had one.
bool replied(const ContractRecord &record)
{
    const QStringList lines = record.lines();
    return lines.filter(QRegularExpression("call \\w+ \\{\"callback\":\"reply\".* -> \\{\\}$")).size()
           == lines.filter(QRegularExpression("notify reply ")).size();
}

// The page calls that put charts into the document, from the recent charts of the Insert Chart dialog: a web chart
// inserted and then restyled, a chart of the data service, an online chart that the chart cannot take, downloads and
// applies that fail, the arguments that the add-in refuses, and all of them again with nothing selected.
TEST_P(PageCallTour, ChartInsertion)
{
    // The data service knows a chart by the whole of its template.
    const QString serviceId = fetched(rig.server.url(QString("/templates/template-%1.json").arg(dynamicChart)))
                                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    ContractRecord record("pagecalls-insertion-" + GetParam(), rig.host, &rig.server);
    record.vary(serviceId, "service-chart");
    varyPageTraffic(record);
    // A download reports its progress as the bytes come.
    record.varyField("progress");
    record.collapseRepeats();
    const BoxAnswerer boxes(record);
    const PageLoads loads;
    // A new chart brings up the task pane, whose page would go on loading as it pleased.
    rig.host.window()->keepTaskPaneShut(true);
    const auto settle = [&] {
        waitForIdle();
        drainEvents();
        return waitUntil([&] { return loads.settled() && answered(record) && replied(record); });
    };

    record.step("open my charts");
    rig.open();
    clickNamed(rig.dialog, "globalNavBtn#User");
    const WebPage page(view("plotbay_recent"));
    ASSERT_TRUE(page.waitUntil("document.querySelector('.placeholder.empty')"));
    ASSERT_TRUE(settle());
    page.listen("reply");
    page.listen("onDownloadProgress");
    const auto later = [&](const QString &method, const QVariantMap &arguments) {
        page.call(method, arguments, "reply");
        ASSERT_TRUE(waitUntil([&] { return replied(record); }));
        ASSERT_TRUE(settle());
    };
    const QString webUrl = rig.server.url(QString("/templates/template-%1.json").arg(webChart));
    const QString columnUrl = rig.server.url("/templates/template-1003.json");
    const QString gone = rig.server.url("/templates/gone.json");

    record.step("insert a web chart");
    later("insertWebChart", {{"id", webChart},
                             {"url", webUrl},
                             {"isNewInsert", true},
                             {"reportParams", QVariantMap{{"download_key", "pane"}}}});

    record.step("restyle the web chart in its own colours");
    later("insertWebChart", {{"id", webChart}, {"url", webUrl}, {"isThemeOverride", false}});

    record.step("a web chart that the chart core refuses");
    rig.server.script("/templates/broken.json", Reply::ok("no template"));
    later("insertWebChart", {{"id", webChart}, {"url", rig.server.url("/templates/broken.json")}});

    record.step("a web chart whose every address fails");
    later("insertWebChart",
          {{"id", webChart}, {"url", gone}, {"cdnUrlList", QStringList{rig.server.url("/templates/gone-too.json")}}});

    record.step("an online chart of a type that cannot be inserted");
    later("insertOnlineChart", {{"id", "1003"}, {"url", columnUrl}, {"resType", "nonsense"}});

    record.step("an online chart whose download fails");
    later("insertOnlineChart", {{"id", "1003"}, {"url", gone}, {"resType", "clustered-column"}});

    record.step("insert a chart of the data service");
    callAll(page, {{"orvInsertChart", {{"id", dynamicChart}, {"dschart_id", serviceId}, {"from", "tour"}}}});
    ASSERT_TRUE(settle());

    record.step("insertions that the add-in refuses");
    callAll(page, {{"insertOnlineChart", {}},
                   {"insertOnlineChart", {{"id", "1003"}, {"cdnUrlList", QStringList{columnUrl}}}},
                   {"insertWebChart", {{"url", webUrl}}},
                   {"insertWebChart", {{"id", webChart}}},
                   {"insertChart", {{"charttype", "nosuchtype"}}}});
    ASSERT_TRUE(settle());

    // The spreadsheet makes its charts of the selected cells, so with none it tells the user and refuses.
    record.step("select nothing and insert again");
    rig.document().selectShapes({});
    ASSERT_TRUE(settle());
    later("insertWebChart", {{"id", webChart}, {"url", webUrl}, {"isNewInsert", true}});
    later("insertOnlineChart", {{"id", "1003"}, {"url", columnUrl}, {"resType", "clustered-column"}});
    callAll(page, {{"orvInsertChart", {{"id", dynamicChart}, {"dschart_id", serviceId}, {"from", "tour"}}}});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(record.matches());
}

constexpr char tagsPath[] = "/proxy/client/api/v1/ai/content_rule/info";

/// Opens the ribbon's drop-down of chart styles, and waits for its online list, or its notice that none came.
QWidget *openStyles(TestHost &host)
{
    QWidget *button = nullptr;
    if (!waitUntil([&] {
            button = host.window()->findChild<QWidget *>("MoreChartStyles");
            return button && button->isVisible() && button->isEnabled();
        }))
        return nullptr;
    clickPointer(button, button->rect().center());
    QPointer<QWidget> popup;
    if (!waitUntil([&] { return (popup = QApplication::activePopupWidget()) != nullptr; }))
        return nullptr;
    const auto settled = [&] {
        for (const KGalleryView *view : popup->findChildren<KGalleryView *>()) {
            if (view->isVisible() && view->inherits("KTilboGalleryView") && view->itemCount() > 0)
                return true;
        }
        for (const QWidget *widget : popup->findChildren<QWidget *>()) {
            if (widget->isVisible()
                && (widget->objectName() == "retry" || widget->property("text") == "No templates here yet"))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return popup && settled(); }));
    drainEvents();
    return popup;
}

void closeStyles(QWidget *popup)
{
    if (popup)
        popup->close();
    EXPECT_TRUE(waitUntil([] { return !QApplication::activePopupWidget(); }));
    drainEvents();
}

/// Lets a quarter of an hour pass for the replies that the add-in keeps: each of them is due now.
void expireKeptReplies(const TestHost &host)
{
    const QString name = "expire-kept-replies";
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(host.dataDir() + "/onlinechart/localstorage.db");
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        query.prepare("UPDATE entries SET expiry = ?");
        query.addBindValue(QString::number(QDateTime::currentSecsSinceEpoch()));
        ASSERT_TRUE(query.exec());
    }
    QSqlDatabase::removeDatabase(name);
}

// The store's replies that the add-in keeps for a while: the chart styles asked for again come from what it kept,
// until the time is up or they are asked for another chart type; a reply that the add-in could not read is not kept.
TEST(PageCallTours, KeptReplies)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("pagecalls-kept-replies", rig.host, &rig.server);
    varyPageTraffic(record);
    record.numberIds(QRegularExpression("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"),
                     "recommend");

    record.step("open the chart styles");
    closeStyles(openStyles(rig.host));

    record.step("open them again");
    closeStyles(openStyles(rig.host));

    record.step("open them when the time is up");
    expireKeptReplies(rig.host);
    closeStyles(openStyles(rig.host));

    record.step("open them for a chart of another type");
    const QVector<standin::Shape> &shapes = rig.document().pages()[0].shapes;
    QVector<int> charts;
    for (const standin::Shape &shape : shapes) {
        if (shape.chart)
            charts << shape.id;
    }
    ASSERT_GE(charts.size(), 2);
    rig.document().selectShapes({charts[1]});
    waitForIdle();
    closeStyles(openStyles(rig.host));

    record.step("open them when the time is up and the store answers what the add-in cannot read");
    rig.document().selectShapes({charts[0]});
    waitForIdle();
    expireKeptReplies(rig.host);
    rig.server.script(tagsPath, Reply::ok("{\"code\":"));
    closeStyles(openStyles(rig.host));

    record.step("open them again while the store still answers so");
    closeStyles(openStyles(rig.host));

    record.step("open them with the store mended");
    rig.server.unscript(tagsPath);
    closeStyles(openStyles(rig.host));
    EXPECT_TRUE(record.matches());
}

QWidget *visibleWebDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("dizaver::KxCommonWebDialog") && window->isVisible())
            return window;
    }
    return nullptr;
}

// What the pages of the family have beyond their calls: the chart core's hover handlers under both their names, what
// the module tells of itself, and a web dialog that a page opens, which speaks the same calls, hears the pages'
// broadcasts and closes itself.
TEST(PageCallTours, HandlersAndWebDialogs)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("pagecalls-handlers-dialogs", rig.host, &rig.server);
    varyPageTraffic(record);
    record.vary(QDir(rig.host.dataDir()).canonicalPath(), "data");
    record.vary(rig.host.dataDir(), "data");
    record.vary(QRegularExpression("\"skinConfigPath\":\"([^\"]*)/res/skin.conf\""), "plugin");
    // Whether the browser asks for the dialog's icon is its own affair.
    record.ignoreRequests("/favicon.ico");

    record.step("open the task pane");
    clickNamed(rig.host.window(), "TpChartFeature");
    const WebPage pane(rig.host.window()->findChild<QWidget *>("taskPane"));
    ASSERT_TRUE(pane.waitUntil("document.querySelector('.card')"));
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));

    record.step("ask for the live preview through the hover handlers");
    const QVariantMap chart{{"chartType", "pie"}, {"resType", "charts"}};
    callAll(pane, {{"chart.hoverhandler.getLivePreviewData", chart},
                   {"common.hoverhandler.getLivePreviewData", chart},
                   {"chart.hoverhandler.noSuchCall", chart}});

    record.step("ask about the module");
    callAll(pane, {{"getModuleInfo", {}}});

    record.step("open a web dialog from the pane");
    Reply blank = Reply::ok("<p>blank");
    blank.headers["Content-Type"] = "text/html";
    rig.server.script("/blank", blank);
    callAll(pane, {{"openWebDialog", {{"url", "ftp://example.invalid/dialog"}}},
                   {"openWebDialog", {{"url", rig.server.url("/blank")}, {"width", 400}, {"height", 300}}}});
    ASSERT_TRUE(waitUntil([] { return visibleWebDialog(); }));
    const QPointer<QWidget> dialog = visibleWebDialog();
    const WebPage web(dialog);
    ASSERT_TRUE(web.waitUntil("document.querySelector('p')"));
    record.snapshot();

    record.step("the web dialog asks about the module and the chart");
    callAll(web, {{"getModuleInfo", {}}, {"isUserLogin", {}}, {"getChartInfo", {}}, {"insertChart", {}}});

    record.step("broadcast from the pane to the web dialog");
    web.listen("onHello");
    pane.call("boardcastCustomMessage", {{"msgProc", "onHello"}, {"msgProcArgs", QVariantMap{{"from", "pane"}}}});
    web.nextText("onHello");

    record.step("the web dialog closes itself");
    web.run(WebPage::callScript("closeWindow"));
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    waitForIdle();
    EXPECT_TRUE(record.matches());
}

// The page's own requests through the add-in that go wrong in other ways: arguments that are no object, a probe whose
// text is no JSON, an address where nothing listens, and sealed requests and recommendations without what they need.
TEST(PageCallTours, RequestRefusals)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("pagecalls-request-refusals", rig.host, &rig.server);
    varyPageTraffic(record);
    // Nothing listens on the discard port of this machine.
    const QString nowhere = "http://127.0.0.1:9/page";

    record.step("open my charts");
    rig.open();
    clickNamed(rig.dialog, "globalNavBtn#User");
    const WebPage page(view(rig, "plotbay_recent"));
    ASSERT_TRUE(page.waitUntil("document.querySelector('.placeholder.empty')"));
    ASSERT_TRUE(waitUntil([&] { return answered(record); }));
    page.listen("reply");

    record.step("arguments that are no object");
    for (const char *params : {"[]", "['text']", "[7]", "[{}]"}) {
        for (const char *method :
             {"httpGet", "httpPost", "httpPostJson", "proxyEncryptHttpPost", "proxyRequestRecommend"})
            page.evaluate(QString("plotbay.call('%1', {callback: 'reply', params: %2})").arg(method, params));
    }
    for (const char *params : {"[]", "['not json']", "['[1]']"})
        page.evaluate(QString("plotbay.call('checkNetwork', {callback: 'reply', params: %1})").arg(params));
    page.evaluate("plotbay.call('checkNetwork', {params: [JSON.stringify({timeout: 0})]})");
    page.evaluate("plotbay.call('checkNetwork', {callback: 'reply', params: [JSON.stringify({timeout: -1})]})");

    record.step("requests where nothing listens");
    for (const char *method : {"httpGet", "httpPost", "httpPostJson"}) {
        page.call(method, {{"url", nowhere}, {"data", "a=1"}}, "reply");
        page.nextText("reply");
    }
    page.call("proxyEncryptHttpPost", {{"url", nowhere}, {"data", QVariantMap{{"a", 1}}}}, "reply");
    page.nextText("reply");

    record.step("sealed requests without what they need");
    callAll(page, {{"proxyEncryptHttpPost", {{"data", QVariantMap{{"a", 1}}}}},
                   {"proxyEncryptHttpPost", {{"url", rig.server.url("/page/sealed")}}}});
    page.call("proxyEncryptHttpPost", {{"url", rig.server.url("/page/sealed")}, {"timeout", -1}}, "reply");
    page.call("proxyRequestRecommend", {{"timeout", -1}, {"data", QVariantMap{{"x", 1}}}}, "reply");
    page.call("proxyRequestRecommend", {{"data", QVariantMap{{"x", 1}}}});
    waitForIdle();
    EXPECT_TRUE(record.matches());
}

QWidget *visibleTooltip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowFlags().testFlag(Qt::ToolTip) && window->inherits("KLitePopupWidget") && window->isVisible())
            return window;
    }
    return nullptr;
}

/// The lite tooltip is a host window, which the record's screen leaves out: this notes it, and its anchor.
void noteTooltip(ContractRecord &record)
{
    const auto *tooltip = qobject_cast<KLitePopupWidget *>(visibleTooltip());
    record.add(ContractRecord::Channel::Screen,
               tooltip ? QString("tooltip on %1 \"%2\"")
                             .arg(tooltip->parentWidget() ? tooltip->parentWidget()->property("text").toString() : "-",
                                  tooltip->defaultText().replace('\n', "\\n"))
                       : QString("no tooltip"));
}

/// Sends the event to the dialog, at the centre of the widget, or beside the dialog without one.
void sendPointer(QDialog *dialog, QEvent::Type type, const QWidget *at = nullptr)
{
    const QPoint global = at ? at->mapToGlobal(at->rect().center()) : dialog->mapToGlobal(QPoint(-20, -20));
    const QPoint local = dialog->mapFromGlobal(global);
    if (type == QEvent::Wheel) {
        QWheelEvent wheel(local, global, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(dialog, &wheel);
    } else {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent mouse(type, local, global, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &mouse);
    }
    drainEvents();
}

// The tooltip of the dialog's check box for the document's theme: it shows on the host's tooltip event, stays for a
// second one, and closes when the pointer moves off, on a release outside and on the wheel, though not on a press.
TEST(PageCallTours, Tooltips)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("pagecalls-tooltips", rig.host, &rig.server);
    varyPageTraffic(record);
    // The host asks for its remote configuration as it pleases.
    record.ignoreRequests("/config/");
    rig.host.window()->keepTaskPaneShut(true);

    record.step("open the dialog");
    rig.openLoaded();
    rig.settle();
    QWidget *box = nullptr;
    for (QWidget *widget : rig.dialog->findChildren<QWidget *>()) {
        if (widget->inherits("KLiteCheckBox") && widget->isVisible()
            && widget->property("text").toString() == "Use Document Theme")
            box = widget;
    }
    ASSERT_TRUE(box);
    const auto hover = [&] {
        QHelpEvent help(QEvent::ToolTip, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QCoreApplication::sendEvent(box, &help);
        return waitUntil([] { return visibleTooltip(); });
    };

    record.step("rest on the document theme");
    ASSERT_TRUE(hover());
    const QPointer<QWidget> first = visibleTooltip();
    noteTooltip(record);

    record.step("rest on it again");
    ASSERT_TRUE(hover());
    EXPECT_EQ(visibleTooltip(), first);
    noteTooltip(record);

    record.step("move within it, and press beside it");
    sendPointer(rig.dialog, QEvent::MouseMove, box);
    sendPointer(rig.dialog, QEvent::MouseButtonPress);
    ASSERT_TRUE(visibleTooltip());
    noteTooltip(record);

    record.step("release beside it");
    sendPointer(rig.dialog, QEvent::MouseButtonRelease);
    ASSERT_TRUE(waitUntil([] { return !visibleTooltip(); }));
    noteTooltip(record);

    record.step("rest on it, and move off");
    ASSERT_TRUE(hover());
    sendPointer(rig.dialog, QEvent::MouseMove);
    ASSERT_TRUE(waitUntil([] { return !visibleTooltip(); }));
    noteTooltip(record);

    record.step("rest on it, and turn the wheel over it");
    ASSERT_TRUE(hover());
    sendPointer(rig.dialog, QEvent::Wheel, box);
    ASSERT_TRUE(waitUntil([] { return !visibleTooltip(); }));
    noteTooltip(record);
    rig.settle();
    EXPECT_TRUE(record.matches());
}

INSTANTIATE_TEST_SUITE_P(Tours, PageCallTour, testing::ValuesIn(apps),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
