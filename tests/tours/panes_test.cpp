#include "support/contract.h"
#include "support/galleryrig.h"
#include "support/webpage.h"

#include "dizaver/kxcommonwebwidget.h"
#include "hullkit/kquickhelpbutton.h"
#include "standin/app/mainwindow.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/pointer.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTest>

namespace {

using standin::charts::Kind;

// The field by which a page asks for a second copy of its event.
constexpr char commonDataFlag[] = "sfnngr_swyyiu_mxt_jkb_linga_plgohu";

/// Where the store's own pages lie when a tester points the add-in at them.
QString storePage(const GalleryRig &rig, const QString &route)
{
    return rig.server.url("/onlinechart-v2/index.html") + route;
}

/// Walks the panes, bars and drop-downs of one app, with the store's own pages in them.
class PaneTour
{
public:
    explicit PaneTour(const QString &name, TestHost::Setup setup)
        : rig(std::move(setup))
        , record(name, rig.host, &rig.server)
    {
        record.ignoreRequests("/pictures/");
        record.countRequests("/onlinechart-v2/");
        // The page numbers its answers as they come.
        record.vary(QRegularExpression("onAnswer(\\d+)"), "n");
        record.collapseRepeats();
        // Sealed with a fresh key each time.
        for (const char *field : {"en", "sk", "encrypted_aes_key", "encrypted_slide"})
            record.varyField(field, "sealed");
        record.varyField("timestamp", "time");
        record.varyField("network_start_time", "time");
        record.varyField("network_end_time", "time");
        // The browser asks for it, or not, as it likes.
        record.ignoreRequests("/favicon.ico");
        // Counted from the browser's start.
        record.varyField("show_time", "ms");
    }

    standin::MainWindow *window() const { return rig.host.window(); }
    standin::Document &document() { return rig.document(); }

    /// Lets the add-in tell the page what it has to, and the page ask and load all that this brings.
    void settle(QWidget *view)
    {
        for (int round = 0; round < 2; ++round) {
            waitForIdle();
            if (view) {
                EXPECT_TRUE(
                    WebPage(view).waitUntil("host.pending === 0 && !document.querySelector('.placeholder.loading')"));
            }
        }
        waitForIdle();
    }

    /// The host's quick-help buttons, which the add-in's commands enable.
    void noteBar()
    {
        for (const KQuickHelpButton *button : window()->findChildren<KQuickHelpButton *>()) {
            if (button->isVisible())
                record.add(
                    ContractRecord::Channel::Screen,
                    QString("bar button %1%2").arg(button->objectName(), button->isEnabled() ? "" : " disabled"));
        }
    }

    QWidget *pane() const { return window()->findChild<QWidget *>("taskPane"); }

    /// Selects the first chart of that kind, going to its page first.
    void select(Kind kind, const QString &type = {})
    {
        for (int index = 0; index < document().pages().size(); ++index) {
            for (const standin::Shape &shape : document().pages()[index].shapes) {
                if (!shape.chart || shape.chart->kind != kind
                    || (!type.isEmpty() && standin::charts::chartTypeKey(shape.chart->type) != type))
                    continue;
                document().setCurrentPage(index);
                document().selectShapes({shape.id});
                return;
            }
        }
        ADD_FAILURE() << "no such chart";
    }

    /// Opens the drop-down of the button, and notes how large the add-in made its page.
    void selectTextBox()
    {
        for (const standin::Shape &shape : document().currentPage().shapes) {
            if (!shape.chart) {
                document().selectShapes({shape.id});
                return;
            }
        }
        ADD_FAILURE() << "no text box";
    }

    QWidget *openPopup(const QString &buttonName)
    {
        clickNamed(window(), buttonName);
        QWidget *popup = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (popup = QApplication::activePopupWidget()); }));
        for (const QWidget *view : popup ? popup->findChildren<QWidget *>() : QList<QWidget *>()) {
            if (view->inherits("KxOnlineChartGalleryView")) {
                record.add(ContractRecord::Channel::Screen, QString("size of %1 %2x%3")
                                                                .arg(view->metaObject()->className())
                                                                .arg(view->width())
                                                                .arg(view->height()));
            }
        }
        return popup;
    }

    /// Closes the popup, and lets its page, which may outlive it, answer that.
    void closePopup(QWidget *popup, bool pageAnswers = true)
    {
        const QPointer guard(popup);
        const QPointer<QWidget> page = popup->findChild<dizaver::KxCommonWebWidget *>();
        if (guard && guard->isVisible())
            QTest::keyPress(popup->windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return !guard || !guard->isVisible(); }));
        settle(pageAnswers ? page.data() : nullptr);
    }

    /// The page in front in the task pane, shown or not.
    QWidget *panePage() const { return pane()->findChild<QStackedLayout *>()->currentWidget(); }

    GalleryRig rig;
    ContractRecord record;
};

class PanesTour : public testing::TestWithParam<const char *>
{
};

TEST_P(PanesTour, TaskPane)
{
    PaneTour tour(QString("panes-taskpane-") + GetParam(), {.app = GetParam(), .user = "ann"});
    ContractRecord &record = tour.record;
    QWidget *pane = tour.pane();

    record.step("open the task pane from its tab");
    clickNamed(tour.window(), "TpChartFeature");
    tour.settle(pane);

    record.step("the page reports its display and how long it took");
    const WebPage page(tour.panePage());
    // Only the flag's exact text asks for the second copy.
    for (const char *flag : {"1", " 1"}) {
        page.call("dataWarehouseSend",
                  {{"eventName", "tilbo_chart_feature_display"},
                   {"content", QVariantList{QVariantMap{{"attribute", commonDataFlag}, {"value", flag}},
                                            QVariantMap{{"attribute", "component"}, {"value", ""}}}}});
    }
    page.call("uploadTimeInfo",
              {{"from", "taskbar"}, {"upload_local_time", "120"}, {"first_preview_response_time", "340"}});
    tour.settle(pane);

    record.step("select a dynamic chart");
    tour.select(Kind::Dynamic);
    tour.settle(pane);

    record.step("select a map chart");
    tour.select(Kind::Map);
    tour.settle(pane);

    record.step("the host hands the pane a ui event");
    tour.window()->showTaskPane("TpChartFeature", {{"uievent", QVariantMap{{"action", "edit"}, {"entry", "menu"}}}});
    tour.settle(tour.panePage());

    record.step("the host hands the pane a ui event without an action");
    tour.window()->showTaskPane("TpChartFeature", {{"uievent", QVariantMap{{"entry", "menu"}}}});
    tour.settle(tour.panePage());

    record.step("select a web chart");
    tour.select(Kind::Web);
    tour.settle(pane);

    record.step("close the pane on the web chart");
    clickNamed(pane, "closeTaskPane");
    tour.settle(tour.panePage());

    record.step("open it again from its tab");
    clickNamed(tour.window(), "TpChartFeature");
    tour.settle(pane);

    record.step("select an ordinary chart again");
    tour.select(Kind::Normal);
    tour.settle(pane);

    record.step("select a combo chart");
    tour.select(Kind::Normal, "clustered-column-chart-line-chart");
    tour.settle(pane);

    record.step("rename it");
    const int combo = tour.document().selectedShape()->id;
    tour.document().editShape(combo, [](standin::Shape &shape) { shape.chart->title = "Renamed"; });
    tour.settle(pane);

    record.step("close the pane");
    clickNamed(pane, "closeTaskPane");
    tour.settle(tour.panePage());

    record.step("open it again from its tab");
    clickNamed(tour.window(), "TpChartFeature");
    tour.settle(pane);

    EXPECT_TRUE(record.matches());
}

TEST_P(PanesTour, QuickHelpBars)
{
    PaneTour tour(QString("panes-quickhelp-") + GetParam(), {.app = GetParam()});
    ContractRecord &record = tour.record;
    const QString ordinary = QString(GetParam()) == "qel" ? "KxQelOnlineChartQhbCommand" : "KxOnlineChartQhbCommand";

    record.step("select a combo chart");
    tour.select(Kind::Normal, "clustered-column-chart-line-chart");
    tour.settle(nullptr);
    tour.noteBar();

    record.step("open its templates drop-down");
    QWidget *popup = tour.openPopup(ordinary);
    tour.settle(popup);

    record.step("use a template signed out");
    EXPECT_TRUE(WebPage(popup).click(".card .use"));
    auto *signIn = qobject_cast<QDialog *>(waitForVisible(tour.window(), "signInDialog"));
    tour.settle(popup);

    record.step("cancel the sign-in and close the drop-down");
    signIn->reject();
    tour.closePopup(popup);

    record.step("open the drop-down again");
    popup = tour.openPopup(ordinary);
    tour.settle(popup);
    record.snapshot();
    tour.closePopup(popup);

    record.step("open the drop-down of a dynamic chart");
    tour.select(Kind::Dynamic);
    tour.settle(nullptr);
    tour.noteBar();
    popup = tour.openPopup("KxOnlineDychartQhCommand");
    tour.settle(popup);
    record.snapshot();
    tour.closePopup(popup);

    record.step("select a map chart");
    tour.select(Kind::Map);
    tour.settle(nullptr);
    tour.noteBar();

    record.step("open the drop-down of a web chart");
    tour.select(Kind::Web);
    tour.settle(nullptr);
    popup = tour.openPopup("KxOnlineWebchartQhCommand");
    tour.settle(popup);
    record.snapshot();
    tour.closePopup(popup);

    EXPECT_TRUE(record.matches());
}

/// The sign-in that a drop-down of the quick-help bar asks for, completed, and then a template used from the same
/// drop-down.
TEST_P(PanesTour, QuickHelpSignedIn)
{
    PaneTour tour(QString("panes-quickhelp-signed-in-") + GetParam(), {.app = GetParam()});
    ContractRecord &record = tour.record;
    const QString ordinary = QString(GetParam()) == "qel" ? "KxQelOnlineChartQhbCommand" : "KxOnlineChartQhbCommand";

    record.step("select a combo chart and open its templates drop-down");
    tour.select(Kind::Normal, "clustered-column-chart-line-chart");
    tour.settle(nullptr);
    QWidget *popup = tour.openPopup(ordinary);
    tour.settle(popup);

    record.step("use a template signed out");
    EXPECT_TRUE(WebPage(popup).click(".card .use"));
    auto *field = waitForVisible(tour.window(), "signInDialog")->findChild<QLineEdit *>();
    ASSERT_TRUE(field);

    record.step("sign in");
    QTest::keyClicks(field, "ann");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return tour.rig.host.account()->isSignedIn(); }));
    tour.settle(popup);

    record.step("use the template again");
    const int steps = tour.document().undoStack().count();
    EXPECT_TRUE(WebPage(popup).click(".card .use"));
    EXPECT_TRUE(waitUntil([&] { return tour.document().undoStack().count() > steps; }));
    tour.settle(popup);
    tour.closePopup(popup);
    // The task pane opens by itself on the restyled chart, and its page asks the store in turn.
    ASSERT_TRUE(waitUntil([&] { return tour.pane() && tour.pane()->isVisible(); }));
    tour.settle(tour.panePage());

    EXPECT_TRUE(record.matches());
}

TEST_P(PanesTour, QuickTypeDropDown)
{
    PaneTour tour(QString("panes-quicktype-") + GetParam(), {.app = GetParam(), .user = "ann"});
    ContractRecord &record = tour.record;
    record.ignoreRequests("/download/");
    // A drop-down that closes itself after an insert may be gone before its page has said that it hides the preview.
    record.countPageCalls("hidePreview");

    record.step("open the column drop-down");
    QWidget *popup = tour.openPopup("QuickInsert#Column");
    tour.settle(popup);

    record.step("the page reports how long it took");
    WebPage(popup).call(
        "uploadTimeInfo",
        {{"from", "charttypeicon"}, {"upload_local_time", "90"}, {"first_preview_response_time", "210"}});
    tour.settle(popup);

    record.step("close it");
    tour.closePopup(popup);

    record.step("open the line drop-down");
    popup = tour.openPopup("QuickInsert#Line");
    tour.settle(popup);

    record.step("insert a template from it");
    const QPointer guard(popup);
    const int shapes = tour.document().currentPage().shapes.size();
    EXPECT_TRUE(WebPage(popup).click(".card:not(.preset) .use"));
    // The task pane comes up beside the new chart.
    EXPECT_TRUE(waitUntil(
        [&] { return tour.document().currentPage().shapes.size() > shapes && !guard && tour.pane()->isVisible(); }));
    tour.settle(tour.panePage());

    record.step("release memory");
    tour.window()->findChild<QAction *>("ReleaseMemory")->trigger();
    tour.settle(nullptr);

    record.step("open the pie drop-down");
    popup = tour.openPopup("QuickInsert#Pie");
    tour.settle(popup);
    record.snapshot();
    tour.closePopup(popup);

    // A text box leaves the spreadsheet's Insert Chart, and so its drop-downs, disabled; there the page inserts from
    // the selected cells.
    record.step("select a text box or empty cells and insert a built-in style from the bar drop-down");
    if (QString(GetParam()) == "qel")
        tour.document().selectCells({40, 40, 3, 3});
    else
        tour.selectTextBox();
    popup = tour.openPopup("QuickInsert#Bar");
    tour.settle(popup);
    const QPointer<QWidget> dropDownPage = popup->findChild<dizaver::KxCommonWebWidget *>();
    const int before = tour.document().currentPage().shapes.size();
    EXPECT_TRUE(WebPage(popup).click(".preset .use"));
    QDialog *box = nullptr;
    EXPECT_TRUE(waitUntil([&] {
        box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        return box || tour.document().currentPage().shapes.size() > before;
    }));
    if (box) {
        // The box holds up the page's call until it is answered.
        record.snapshot();
        box->reject();
    }
    tour.settle(dropDownPage);
    record.snapshot();

    EXPECT_TRUE(record.matches());
}

INSTANTIATE_TEST_SUITE_P(Apps, PanesTour, testing::Values("orv", "qel", "vyx"),
                         [](const auto &info) { return std::string(info.param); });

/// A tester's pages in place of the add-in's: a campaign's address for the pane, one that is no address at all for the
/// bars, and the store's own drop-down page, to which the add-in still adds its query. The switch is read once, so it
/// is on from the start; the addresses are read whenever a page is made.
TEST(PanesTour, DebugOverrides)
{
    PaneTour tour("panes-debug-overrides",
                  {.app = "qel", .user = "ann", .settings = {{"common/OnlineChartDebug", true}}});
    ContractRecord &record = tour.record;
    standin::Environment::setSetting("common/testFeatureTaskPanel",
                                     storePage(tour.rig, "?campaign=spring#/extend-beautify/home"));
    standin::Environment::setSetting("common/testOnlineChartRecommend_QB", "spring sale");
    standin::Environment::setSetting("common/testOnlineChartQelQuick",
                                     storePage(tour.rig, "?campaign=autumn#/qel-pocket/beautify"));
    QWidget *pane = tour.pane();

    record.step("open the task pane from its tab");
    clickNamed(tour.window(), "TpChartFeature");
    tour.settle(pane);

    record.step("open the templates drop-down of the quick-help bar");
    QWidget *popup = tour.openPopup("KxQelOnlineChartQhbCommand");
    // Failed or not, the load ends.
    const auto *bar = popup->findChild<dizaver::KxCommonWebWidget *>();
    EXPECT_TRUE(waitUntil([&] { return bar->isLoadFinished() || !bar->isLoaded(); }));
    tour.settle(nullptr);

    record.step("retry the page");
    if (QWidget *retry = findVisible(popup, "retry")) {
        clickPointer(retry, retry->rect().center());
        EXPECT_TRUE(waitUntil([&] { return bar->isLoadFinished() || !bar->isLoaded(); }));
    }
    tour.settle(nullptr);
    record.snapshot();
    tour.closePopup(popup, false);

    record.step("open the column drop-down");
    popup = tour.openPopup("QuickInsert#Column");
    tour.settle(popup);
    record.snapshot();
    tour.closePopup(popup);

    EXPECT_TRUE(record.matches());
}

/// The account panel that hangs below the avatar of the Insert Chart dialog: a store page in a popup of its own, which
/// comes when the pointer rests on the avatar, goes when it leaves, and hands its shortcuts to the dialog. The current
/// account area hides itself once the user is signed in, so only the older one, without the privilege switch, has a
/// panel to show.
TEST(PanesTour, AccountPopup)
{
    PaneTour tour("panes-account-popup",
                  {.app = "qel", .user = "ann", .settings = {{"switches/PrivilegeResource", false}}});
    ContractRecord &record = tour.record;
    record.countRequests("/icons/");
    // The dialog's page reports its load time once it has settled, whatever step the tour is in.
    record.countPageCalls("onJsHandlerCallLivePreviewData", "chartwins");
    record.countPageCalls("uploadTimeInfo", "chartwins");
    record.countEvents("tilbo_chart_upload");
    for (const char *field : {"first_preview_response_time", "upload_local_time"})
        record.varyField(field, "ms");
    tour.rig.openLoaded();
    QWidget *avatar = waitForVisible(tour.rig.dialog, "avatar");
    const auto panel = [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("KTilboPopupWebBase") && window->isVisible())
                return window;
        }
        return static_cast<QWidget *>(nullptr);
    };

    record.step("rest the pointer on the avatar");
    movePointer(avatar, avatar->rect().center());
    QWidget *popup = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (popup = panel()); }));
    tour.settle(popup);
    // The host's own cursor never comes, so the panel's hover check closes it at its next tick.
    EXPECT_TRUE(waitUntil([&] { return !popup->isVisible(); }));

    // The favourites pass through the recent page, which loads or not as the machine finds time; the recent
    // charts are the panel's other shortcut, and one that always comes the same way.
    record.step("choose the recent charts in the panel");
    EXPECT_TRUE(WebPage(popup).click(".shortcut[value=goto_recent]"));
    EXPECT_TRUE(waitUntil([&] { return findVisible(tour.rig.dialog, "plotbay_recent"); }));
    tour.settle(popup);
    tour.settle(findVisible(tour.rig.dialog, "plotbay_recent"));

    EXPECT_TRUE(record.matches());
}

} // namespace
