#include "companions/iktilbocorelite.h"
#include "standin/host/core/environment.h"
#include "standin/host/core/litecore.h"
#include "support/contract.h"
#include "support/fakebrowser.h"
#include "support/galleryrig.h"
#include "support/pointer.h"
#include "support/webpage.h"

#include <QAbstractButton>
#include <QCursor>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using Channel = ContractRecord::Channel;

namespace {

constexpr char uploadEvent[] = "tilbo_chart_upload";

/// What differs from run to run in the dialog: thumbnails, load times and the sealed chart data.
void holdStill(ContractRecord &record)
{
    record.ignoreRequests("/pictures/");
    record.countRequests("/icons/");
    record.countRequests("/avatar/");
    // The lite core's configuration, and the round trips with which the tour lets the store's answers arrive.
    record.countRequests("/config/v1/remote");
    for (const char *field : {"upload_local_time", "first_preview_response_time", "show_time"})
        record.varyField(field, "ms");
    for (const char *field : {"timestamp", "network_start_time", "network_end_time"})
        record.varyField(field, "time");
    // The store pages' requests, sealed with a fresh key each time.
    record.varyField("en", "encrypted");
    record.varyField("sk", "wrapped-key");
    for (const char *field : {"encrypted_aes_key", "encrypted_slide", "slide_data_key"})
        record.varyField(field, "sealed");
}

/// Clicks a category or tab of the dialog and waits until its list has come, from the store or from the cache.
void chooseAndList(GalleryRig &rig, const QString &name, const char *galleryClass = "KxChartTypeGalleryView")
{
    clickNamed(rig.dialog, name);
    drainEvents();
    const ChartGallery gallery(rig.dialog, galleryClass);
    ASSERT_TRUE(waitUntil([&] { return gallery.notice() != "loading"; })) << qPrintable(name);
    rig.settle();
}

/// Waits until the store's page in the dialog has shown its list, or what stands in its place, and has told how long
/// its first list took.
void waitForUserPage(GalleryRig &rig, const char *pageName)
{
    const WebPage page(waitForVisible(rig.dialog, pageName));
    ASSERT_TRUE(page.waitUntil("document.body.dataset.loadTimed && !document.querySelector('.placeholder.loading')"));
    rig.settle();
}

/// The dialog's load time goes out once its gallery has painted a thumbnail, so the tours hold them back until the
/// step that the time is to come in.
void holdThumbnails(GalleryRig &rig)
{
    rig.server.script("/pictures/*", Reply::forward().held());
}

void releaseThumbnails(GalleryRig &rig)
{
    rig.server.unscript("/pictures/*");
    rig.server.release();
}

void waitForUploads(const GalleryRig &rig, int count)
{
    ASSERT_TRUE(waitUntil([&] { return rig.host.events(uploadEvent).size() >= count; }));
    drainEvents();
}

void clickHeaderButton(QDialog *dialog, const QString &toolTip)
{
    drainEvents();
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->toolTip() == toolTip)
            return clickPointer(button, button->rect().center());
    }
    ADD_FAILURE() << "no button says " << qPrintable(toolTip);
}

void signInAs(GalleryRig &rig, ContractRecord &record, const char *name)
{
    auto *field = waitForVisible(rig.dialog, "signInDialog")->findChild<QLineEdit *>();
    // What the add-in hands the account service goes nowhere else than into the host's log.
    const QStringList asked = rig.host.log().split('\n').filter("sign-in asked for by");
    ASSERT_FALSE(asked.isEmpty());
    record.add(Channel::Screen, "signInDialog " + asked.last().section("sign-in ", 1));
    record.snapshot();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return rig.host.account()->isSignedIn(); }));
}

class DialogTour : public testing::TestWithParam<const char *>
{
};

} // namespace

// Signed out, in each app: the header with its sign-in button, the user's tabs with the store's pages and their load
// time, the way out to the feedback form, and the dynamic charts that live outside the dialog.
TEST_P(DialogTour, SignedOut)
{
    const QString app = GetParam();
    GalleryRig rig({.app = app});
    FakeBrowser browser;
    ContractRecord record("dialog-signed-out-" + app, rig.host, &rig.server);
    holdStill(record);
    holdThumbnails(rig);

    record.step("open the dialog signed out");
    rig.openLoaded();
    rig.settle();

    record.step("open My Charts");
    clickNamed(rig.dialog, "globalNavBtn#User");
    waitForUserPage(rig, "plotbay_recent");

    record.step("open the favourites");
    clickNamed(rig.dialog, "userTab#collection");
    waitForUserPage(rig, "plotbay_collect");

    record.step("back to the chart types, with their thumbnails by now");
    releaseThumbnails(rig);
    rig.settle();
    chooseAndList(rig, "globalNavBtn#column");
    waitForUploads(rig, 1);

    record.step("leave for the feedback form");
    clickHeaderButton(rig.dialog, "Feedback");
    ASSERT_TRUE(rig.waitForClose());
    for (const QUrl &url : browser.opened())
        record.add(Channel::Page, "browser " + url.toString(QUrl::RemoveQuery) + " ? " + url.query(QUrl::FullyDecoded));

    record.step("open the dialog again and choose the dynamic charts");
    rig.open();
    clickNamed(rig.dialog, "navTab#scene");
    clickNamed(rig.dialog, "globalOtherNavBtn#Dynamic Chart");
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_TRUE(record.matches());
}

INSTANTIATE_TEST_SUITE_P(Tours, DialogTour, testing::Values("orv", "qel", "vyx"));

// The feature task pane stays open while the dialog inserts a template, and hears of the new chart once the dialog
// has closed.
TEST(Tours, DialogAcceptedToPane)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("dialog-accepted-to-pane", rig.host, &rig.server);
    holdStill(record);
    int heard = 0;
    QObject::connect(standin::Environment::instance(), &standin::Environment::pageFunctionCalled, &rig.server,
                     [&heard](const QString &function) { heard += function == "onChartTypeChanged"; });

    record.step("open the feature task pane");
    clickNamed(rig.host.window(), "TpChartFeature");
    QWidget *pane = rig.host.window()->findChild<QWidget *>("taskPane");
    ASSERT_TRUE(pane);
    // The pane's page asks the store again on each change that it hears of; the record waits for its answers.
    const auto settlePane = [&] {
        for (int round = 0; round < 2; ++round) {
            rig.settle();
            EXPECT_TRUE(
                WebPage(pane).waitUntil("host.pending === 0 && !document.querySelector('.placeholder.loading')"));
        }
    };
    settlePane();

    record.step("open the dialog and insert a template");
    const ChartGallery gallery = rig.openLoaded();
    rig.settle();
    gallery.click(secondChart);
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_TRUE(waitUntil([&] { return heard == 2; }));
    settlePane();
    EXPECT_TRUE(record.matches());
}

// Signing in from the header's button, and what the dialog's pages then say of the user.
TEST(Tours, DialogSignIn)
{
    GalleryRig rig({.app = "qel"});
    ContractRecord record("dialog-sign-in", rig.host, &rig.server);
    holdStill(record);
    holdThumbnails(rig);

    record.step("open the dialog signed out");
    rig.openLoaded();
    rig.settle();

    record.step("click the header's sign-in button");
    clickNamed(rig.dialog, "login");
    signInAs(rig, record, "ann");
    drainEvents();

    record.step("open My Charts signed in");
    clickNamed(rig.dialog, "globalNavBtn#User");
    waitForUserPage(rig, "plotbay_recent");

    record.step("back to the chart types, with their thumbnails by now");
    releaseThumbnails(rig);
    rig.settle();
    chooseAndList(rig, "globalNavBtn#column");
    waitForUploads(rig, 1);

    record.step("leave for the chart task pane");
    clickHeaderButton(rig.dialog, "Open in Task Pane");
    ASSERT_TRUE(rig.waitForClose());
    const WebPage pane(waitForVisible(rig.host.window(), "taskPane"));
    ASSERT_TRUE(
        pane.waitUntil("document.querySelector('.gallery') && !document.querySelector('.placeholder.loading')"));
    rig.settle();
    EXPECT_TRUE(record.matches());
}

// Signed in, through the categories that the dialog draws and those that the add-in adds to it, with the filters and
// the document-theme switch on the way.
TEST(Tours, DialogCategories)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("dialog-categories", rig.host, &rig.server);
    holdStill(record);
    // No gallery paints a thumbnail, so the load time of the store's pages stays unsent: the other tours have it.
    holdThumbnails(rig);

    record.step("open the dialog");
    const ChartGallery gallery = rig.openLoaded();
    rig.settle();

    record.step("scroll the list a little, three times");
    ASSERT_TRUE(waitUntil([&] { return gallery.scrollBar()->maximum() > 100; }));
    for (const int position : {10, 20, 30})
        gallery.scrollBar()->setValue(position);
    rig.settle();

    record.step("choose Radar");
    chooseAndList(rig, "globalNavBtn#radar");
    record.step("choose its second tab");
    chooseAndList(rig, "sliderNavBtn#radar-with-markers");
    for (const char *filter : {"VIP", "Free", "All"}) {
        record.step(QString("filter on ") + filter);
        rig.chooseFilter(filter);
        drainEvents();
        const ChartGallery gallery(rig.dialog);
        ASSERT_TRUE(waitUntil([&] { return gallery.notice() != "loading"; }));
        rig.settle();
    }

    record.step("use the document theme");
    clickNamed(rig.dialog, "un_apply_theme");
    rig.settle();

    record.step("choose Pie");
    chooseAndList(rig, "globalNavBtn#pie");

    record.step("choose the maps");
    chooseAndList(rig, "globalOperationNavBtn#Map", "KxChartOperationGalleryView");
    record.step("choose the world map");
    chooseAndList(rig, "sliderOperationNavBtn#dschart_world", "KxChartOperationGalleryView");

    record.step("choose the scenes");
    chooseAndList(rig, "navTab#scene", "KxChartSceneGalleryView");
    record.step("choose the Finance scene");
    chooseAndList(rig, "globalSceneNavBtn#Finance", "KxChartSceneGalleryView");

    record.step("open My Charts");
    clickNamed(rig.dialog, "globalNavBtn#User");
    waitForUserPage(rig, "plotbay_recent");
    record.step("stop using the document theme on the favourites");
    clickNamed(rig.dialog, "userTab#collection");
    waitForUserPage(rig, "plotbay_collect");
    clickNamed(rig.dialog, "user_apply_theme");
    rig.settle();

    record.step("close the dialog");
    QTest::keyClick(rig.dialog, Qt::Key_Escape);
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_TRUE(record.matches());
}

// The older account area, and three columns where the store's configuration asks for the large view.
TEST(Tours, DialogLegacyAccountLargeView)
{
    const auto largeView = [](TestServer &server) {
        server.script("/config/v1/remote", Reply::data({{"63151", QJsonObject{{"largeview", true}}}}));
    };
    GalleryRig rig({.app = "qel", .settings = {{"switches/PrivilegeResource", false}}}, largeView);
    // The lite core asks for its configuration as the host starts; the dialog reads it when it opens.
    ASSERT_TRUE(waitUntil([] { return standin::liteCore()->isRemoteConfigReady(); }));
    rig.settle();
    ContractRecord record("dialog-legacy-account", rig.host, &rig.server);
    holdStill(record);
    // Without a painted thumbnail the favourites' load time stays unsent, whenever they come.
    holdThumbnails(rig);

    record.step("open the dialog signed out");
    rig.openLoaded();
    rig.settle();

    record.step("sign in from the header");
    clickNamed(rig.dialog, "login");
    signInAs(rig, record, "ann");
    drainEvents();

    record.step("rest on the avatar");
    // The panel opens over the active window only.
    rig.dialog->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return rig.dialog->isActiveWindow(); }));
    QWidget *avatar = waitForVisible(rig.dialog, "avatar");
    // The panel stays for as long as the cursor is over the avatar or over the panel.
    QCursor::setPos(avatar->mapToGlobal(avatar->rect().center()));
    movePointer(avatar, avatar->rect().center());
    QWidget *popup = waitForVisible(rig.dialog, "KTilboPopupWebWidgetLegacy");
    // On to the panel, which keeps it open whichever window is active meanwhile.
    QCursor::setPos(popup->mapToGlobal(popup->rect().center()));
    const WebPage panel(popup);
    ASSERT_TRUE(panel.waitUntil("document.querySelector('button.shortcut[value=goto_recent]')"));
    drainEvents();

    record.step("go to the recent charts from the panel");
    ASSERT_TRUE(panel.click("button.shortcut[value=goto_recent]"));
    waitForUserPage(rig, "plotbay_recent");

    record.step("close the dialog");
    QTest::keyClick(rig.dialog, Qt::Key_Escape);
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_TRUE(record.matches());
}

namespace {

/// A dialog that the host's switches, its entry policy, the store's campaign or the document dress otherwise.
struct Variant
{
    /// How the tour leaves the dialog: closing it, by the "Dynamic Chart" category wherever the dialog put it, or by
    /// the header's feedback button.
    enum class Exit { Close, DynamicCharts, Feedback };

    const char *record;
    QVariantMap settings;
    std::function<void(TestServer &)> script;
    Exit exit = Exit::Close;
    QString app = "qel";
    standin::Document::Mode mode = {};
};

QJsonObject campaign(bool scenes, bool dynamicCharts)
{
    const QJsonObject item{{"enable", scenes}, {"webchart_enable", dynamicCharts}};
    return {{"activities", QJsonArray{QJsonObject{{"items", QJsonArray{item}}}}}};
}

constexpr char sceneFloorPosition[] = "NRSYYMLCZXTBDK";

const Variant variants[] = {
    {"dialog-host-header",
     {{"switches/TilboOnlineChartTilboHeader", false}, {"switches/OnlineChartCategoryTag", false}},
     {}},
    {"dialog-login-entry-hidden", {{"common/hideLoginEntry", true}}, {}},
    {"dialog-dynamic-charts-without-scenes-or-maps",
     {{"switches/entry/tilbo/DyMap", false}},
     [](TestServer &server) { server.script("/activity/v1/list", Reply::data(campaign(false, true))); },
     Variant::Exit::DynamicCharts},
    {"dialog-scenes-failed",
     {},
     [](TestServer &server) {
         server.script(floorPath, [](const TestServer::Request &request) {
             return request.json()["position"] == sceneFloorPosition ? Reply::status(500) : Reply::forward();
         });
     },
     Variant::Exit::DynamicCharts},
    // The presentation app offers the dynamic charts in its normal view only.
    {"dialog-slide-sorter", {}, {}, Variant::Exit::Close, "vyx", {.view = standin::Document::View::SlideSorter}},
    // A document that others edit too keeps the dialog's commands off, and so all of the add-in's pages.
    // A feedback address that is no web address is never opened.
    {"dialog-feedback-not-on-the-web",
     {{"domains/feedback", "ftp://feedback.example/form"}},
     {},
     Variant::Exit::Feedback},
    {"dialog-co-edited", {}, {}, Variant::Exit::Close, "qel", {.coEdited = true}},
};

class DialogVariantTour : public testing::TestWithParam<Variant>
{
};

} // namespace

// Signed out: what the dialog holds when switches, the entry policy, the store's campaign or the document leave out
// the add-in's header, the sign-in button, the scenes, the maps or the dynamic charts.
TEST_P(DialogVariantTour, SignedOut)
{
    const Variant &variant = GetParam();
    GalleryRig rig({.app = variant.app, .settings = variant.settings});
    FakeBrowser browser;
    if (variant.script)
        variant.script(rig.server);
    rig.document().setMode(variant.mode);
    ContractRecord record(variant.record, rig.host, &rig.server);
    holdStill(record);
    holdThumbnails(rig);

    record.step("open the dialog signed out");
    if (variant.mode.coEdited) {
        rig.dialog = openInsertChart(rig.host);
    } else {
        const ChartGallery gallery = rig.open();
        ASSERT_TRUE(waitUntil([&] { return gallery.notice() != "loading" && !gallery.ids().isEmpty(); }));
    }
    rig.settle();
    // The host's own header is none of the add-in's widgets, so it is written down here.
    if (const auto *header = rig.dialog->findChild<QLabel *>("operationHeader"))
        record.add(
            Channel::Screen,
            QString("operationHeader appId=%1 \"%2\"").arg(header->property("appId").toString(), header->text()));

    switch (variant.exit) {
    case Variant::Exit::Close:
        record.step("close the dialog");
        QTest::keyClick(rig.dialog, Qt::Key_Escape);
        break;
    case Variant::Exit::DynamicCharts:
        record.step("choose the dynamic charts among the chart types");
        clickNamed(rig.dialog, "globalOtherNavBtn#Dynamic Chart");
        break;
    case Variant::Exit::Feedback:
        record.step("leave for the feedback form");
        clickHeaderButton(rig.dialog, "Feedback");
        break;
    }
    ASSERT_TRUE(rig.waitForClose());
    for (const QUrl &url : browser.opened())
        record.add(Channel::Page, "browser " + url.toString());
    EXPECT_TRUE(record.matches());
}

INSTANTIATE_TEST_SUITE_P(Tours, DialogVariantTour, testing::ValuesIn(variants),
                         [](const testing::TestParamInfo<Variant> &info) { return std::to_string(info.index); });
