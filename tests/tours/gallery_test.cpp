#include "standin/app/mainwindow.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/contract.h"
#include "support/galleryrig.h"
#include "support/pageloads.h"
#include "support/pointer.h"
#include "support/webpage.h"

#include <QApplication>
#include <QCursor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

using Channel = ContractRecord::Channel;

// Thumbnails and animations load as the grid finds time to paint, so they are left out of every tour, and so is
// what comes when it will.
void leaveOutPictures(ContractRecord &record)
{
    record.ignoreRequests("/pictures/");
    record.countRequests("/icons/");
    // The host asks for its remote configuration as it pleases.
    record.ignoreRequests("/config/");
    // The panes' recommendations are sealed afresh each time.
    record.varyField("timestamp");
    record.varyField("en");
    record.varyField("sk");
    record.varyField("network_start_time", "time");
    record.varyField("network_end_time", "time");
}

void restOn(const ChartGallery &gallery, const QString &id, Spot spot)
{
    gallery.rest(id, spot);
    EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
}

// The rule popup's labels are plain ones, which the screen channel passes over.
void addRulePopup(ContractRecord &record)
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowFlags().testFlag(Qt::ToolTip) || !window->inherits("QDialog"))
            continue;
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                record.add(Channel::Screen, "rule popup \"" + label->text() + '"');
        }
    }
}

/// The task pane stays shut along a gallery tour, for its page would load beside the dialog as it pleased; what the
/// add-in asks of it is noted in the page channel instead. Each page that the add-in opens in a popup says when it
/// has settled, and settle() waits for that, so that the page's calls land in the step that opened it.
class PaneWatch
{
public:
    PaneWatch(GalleryRig &rig, ContractRecord &record)
        : m_rig(rig)
        , m_record(record)
    {
        rig.host.window()->keepTaskPaneShut(true);
    }
    PaneWatch(const PaneWatch &) = delete;
    PaneWatch &operator=(const PaneWatch &) = delete;

    [[nodiscard]] bool settle()
    {
        const bool settled = waitUntil([this] { return m_loads.settled(); });
        // The pane is asked for on the turn after an insert.
        waitForIdle();
        drainEvents();
        // Only the last request is kept; each tour's step asks for the pane once at most.
        const standin::MainWindow *window = m_rig.host.window();
        if (window->paneRequestCount() != m_paneRequests) {
            const auto &pane = window->lastPaneRequest();
            const QJsonObject params = QJsonObject::fromVariantMap(pane.params);
            m_record.add(Channel::Page,
                         QString("pane %1 %2 (%3 requests)")
                             .arg(pane.id, QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)))
                             .arg(window->paneRequestCount() - m_paneRequests));
        }
        m_paneRequests = window->paneRequestCount();
        return settled;
    }

private:
    GalleryRig &m_rig;
    ContractRecord &m_record;
    PageLoads m_loads;
    int m_paneRequests = 0;
};

int otherChartShows(const GalleryRig &rig)
{
    return int(std::ranges::count_if(rig.host.events("tilbo_chart_display"), [](const TestHost::Event &event) {
        return event.fields.value("first_cat_name") == "other_chart";
    }));
}

// The dialog has settled once its first list is in and the scenes' floor has brought its category of dynamic charts.
ChartGallery openSettled(GalleryRig &rig)
{
    const int shows = otherChartShows(rig);
    const ChartGallery gallery = rig.openLoaded();
    EXPECT_TRUE(waitUntil([&] { return otherChartShows(rig) > shows; }));
    drainEvents();
    return gallery;
}

QWidget *openPreview(GalleryRig &rig, const ChartGallery &gallery, const QString &id)
{
    gallery.click(id, Spot::PreviewIcon);
    return waitForVisible(rig.dialog, "KTilboDialogPreview");
}

// A modal box holds up the tour: take the screen while it is up, then close it.
void answerBoxes(ContractRecord &record, QTimer &watch, const QWidget *dialog, bool &seen)
{
    QObject::connect(&watch, &QTimer::timeout, [&record, &watch, &seen, dialog = QPointer(dialog)] {
        QWidget *box = dialog ? findVisible(dialog, "KLiteContentDlg") : nullptr;
        if (!box)
            return;
        watch.stop();
        seen = true;
        record.snapshot();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    watch.start(10);
}

void signIn(GalleryRig &rig, ContractRecord &record)
{
    auto *name = waitForVisible(rig.dialog, "signInDialog")->findChild<QLineEdit *>();
    record.snapshot();
    QTest::keyClicks(name, "ann");
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return rig.host.account()->isSignedIn(); }));
}

class GalleryTour : public testing::TestWithParam<const char *>
{
};

INSTANTIATE_TEST_SUITE_P(Tours, GalleryTour, testing::Values("orv", "qel", "vyx"),
                         [](const auto &info) { return info.param; });

} // namespace

// Signed in: hovering, the sub-icons' tooltips, a favourite, the preview and an insert from it.
TEST_P(GalleryTour, Type)
{
    GalleryRig rig({.app = GetParam(), .user = "ann"});
    ContractRecord record(QString("gallery-type-%1").arg(GetParam()), rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);

    record.step("open the dialog");
    const ChartGallery gallery = openSettled(rig);
    record.step("hover a template");
    gallery.hover(secondChart);
    record.step("rest on its star");
    restOn(gallery, secondChart, Spot::Star);
    record.step("rest on its preview icon");
    restOn(gallery, secondChart, Spot::PreviewIcon);
    record.step("add it to the favourites");
    gallery.click(secondChart, Spot::Star);
    ASSERT_TRUE(rig.waitForToast("Added to favourites"));
    record.step("open the preview of another");
    QWidget *preview = openPreview(rig, gallery, "1004");
    record.step("show the next one");
    clickNamed(preview, "next@operate");
    record.step("insert it from the preview");
    clickNamed(preview, "use_btn@operate");
    ASSERT_TRUE(rig.waitForClose());
    ASSERT_TRUE(pages.settle());
    EXPECT_TRUE(record.matches());
}

// A dynamic chart and a web chart, each clicked in the grid, and the dialog's own preset.
TEST_P(GalleryTour, Kinds)
{
    GalleryRig rig({.app = GetParam(), .user = "ann"});
    ContractRecord record(QString("gallery-kinds-%1").arg(GetParam()), rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);

    const std::pair<const char *, const char *> clicks[] = {
        {"insert a dynamic chart", dynamicChart}, {"restyle with a web chart", webChart}, {"insert the preset", "0"}};
    for (const auto &[title, id] : clicks) {
        record.step(QString("open the dialog to %1").arg(title));
        const ChartGallery gallery = openSettled(rig);
        record.step(title);
        gallery.click(id);
        ASSERT_TRUE(rig.waitForClose());
        ASSERT_TRUE(pages.settle());
    }
    EXPECT_TRUE(record.matches());
}

// Signed out, then paging on, the payment filter, and another chart type that resets it.
TEST(Tours, GalleryPaging)
{
    GalleryRig rig({.app = "qel"});
    ContractRecord record("gallery-paging", rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);

    record.step("open the dialog signed out");
    const ChartGallery gallery = openSettled(rig);
    record.step("click the star signed out, and give up signing in");
    gallery.click(secondChart, Spot::Star);
    const QPointer<QWidget> box = waitForVisible(rig.dialog, "signInDialog");
    record.snapshot();
    QTest::keyClick(box, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !box || !box->isVisible(); }));
    record.step("open a preview signed out");
    QWidget *preview = openPreview(rig, gallery, "1004");
    record.step("insert from it, and sign in");
    clickNamed(preview, "use_btn@operate");
    signIn(rig, record);
    ASSERT_TRUE(rig.waitForRequests("/avatar/*", 1));
    record.step("close the preview");
    clickNamed(preview, "close@operate");
    ASSERT_TRUE(waitUntil([&] { return !preview->isVisible(); }));
    record.step("scroll to the end");
    gallery.scrollToEnd();
    ASSERT_TRUE(gallery.waitForTemplates(2 * pageSize));
    record.step("choose VIP");
    rig.chooseFilter("VIP");
    ASSERT_TRUE(waitUntil([&] { return !gallery.templateIds().isEmpty(); }));
    record.step("choose VIP again");
    rig.chooseFilter("VIP");
    rig.settle();
    record.step("go to stacked columns");
    pickChartType(rig.dialog, "stacked-column");
    ASSERT_TRUE(gallery.waitForTemplates(20));
    record.step("add a favourite from a preview");
    QWidget *shown = openPreview(rig, gallery, "2003");
    clickNamed(shown, "collect@operate");
    ASSERT_TRUE(rig.waitForToast("Added to favourites"));
    EXPECT_TRUE(record.matches());
}

// The list fails and times out, a download fails, an apply fails and a favourite cannot be added.
TEST(Tours, GalleryFailures)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("gallery-failures", rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);

    // The category floor is kept once it has come, so only the first can time out.
    record.step("open the dialog while the store stalls");
    rig.server.script(floorPath, Reply::stall());
    standin::Environment::setSetting("common/minimumTimeout", 0);
    const ChartGallery gallery = rig.open();
    ASSERT_TRUE(gallery.waitForNotice("Network exception, page loading timeout."));
    record.step("retry while the list fails");
    rig.server.unscript(floorPath);
    standin::Environment::setSetting("common/minimumTimeout", patientTimeout);
    rig.server.script(listPath, Reply::status(500));
    clickNamed(gallery.page(), "retry");
    ASSERT_TRUE(gallery.waitForNotice("Network exception, page loading failed."));
    // The floor that came at last also brings the dialog's category of dynamic charts.
    ASSERT_TRUE(waitUntil([&] { return otherChartShows(rig) > 0; }));
    record.step("retry once the store answers");
    rig.server.unscript(listPath);
    clickNamed(gallery.page(), "retry");
    ASSERT_TRUE(gallery.waitForTemplates(pageSize));

    record.step("add a favourite the store refuses");
    rig.server.script("/user/collect/v2/chart", Reply::status(500));
    gallery.click(secondChart, Spot::Star);
    ASSERT_TRUE(rig.waitForToast("Could not add to favourites"));
    record.step("click a template whose download fails");
    rig.server.script(downloadPath, Reply::status(404));
    gallery.click(firstChart);
    ASSERT_TRUE(rig.waitForToast("Download failed"));
    record.step("click it in a read-only document");
    rig.server.unscript(downloadPath);
    rig.document().setMode({.readOnly = true});
    gallery.click(firstChart);
    ASSERT_TRUE(rig.waitForToast("Could not apply the template"));
    EXPECT_TRUE(record.matches());
}

// In the spreadsheet: a dynamic chart whose rule does not fit the selection, and too much data for any.
TEST(Tours, GalleryDataRules)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("gallery-datarules", rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);
    standin::Cells cells(2100, {"a", "1", "2", "3"});
    cells.first() = QStringList{"", "x", "y", "z"};
    rig.document().setCells({20, 0}, cells);
    rig.document().selectCells({20, 0, 4, cells.size()});

    record.step("open the dialog over too much data");
    const ChartGallery gallery = openSettled(rig);
    record.step("rest on the rule warning");
    gallery.rest(fussyDynamicChart, Spot::RuleWarning);
    ASSERT_TRUE(waitUntil([] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget *window) {
            return window->isVisible() && window->isWindow() && window->windowFlags().testFlag(Qt::ToolTip)
                   && window->inherits("QDialog");
        });
    }));
    addRulePopup(record);

    record.step("move on to its star");
    restOn(gallery, fussyDynamicChart, Spot::Star);
    record.step("click a dynamic chart");
    QTimer watch;
    bool seen = false;
    answerBoxes(record, watch, rig.dialog, seen);
    gallery.click(dynamicChart);
    ASSERT_TRUE(waitUntil([&] { return seen; }));
    drainEvents();
    record.step("select less data and click it again");
    rig.document().selectCells({20, 0, 4, 10});
    gallery.click(dynamicChart);
    ASSERT_TRUE(rig.waitForClose());
    ASSERT_TRUE(pages.settle());
    EXPECT_TRUE(record.matches());
}

// A scene's templates with its filter, then the maps, their filter, a region, and the custom map.
TEST(Tours, GalleryScenesAndMaps)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("gallery-scenesandmaps", rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);

    // The chart types' first list comes first, lest its events take the category of the scene.
    record.step("open the dialog");
    openSettled(rig);
    record.step("open the first scene");
    pickScene(rig.dialog);
    const ChartGallery scenes(rig.dialog, "KxChartSceneGalleryView");
    ASSERT_TRUE(scenes.waitForNotice({}));
    ASSERT_TRUE(waitUntil([&] { return !scenes.ids().isEmpty(); }));
    record.step("go to the finance scene");
    clickNamed(rig.dialog, "globalSceneNavBtn#Finance");
    ASSERT_TRUE(rig.waitForRequests(sceneListPath, 2));
    ASSERT_TRUE(waitUntil([&] { return !scenes.ids().isEmpty(); }));
    record.step("choose Free");
    rig.chooseFilter("Free");
    ASSERT_TRUE(rig.waitForRequests(sceneListPath, 3));
    ASSERT_TRUE(waitUntil([&] { return !scenes.ids().isEmpty(); }));
    rig.settle();

    record.step("go to the maps");
    clickNamed(rig.dialog, "navTab#type");
    clickNamed(rig.dialog, "globalOperationNavBtn#Map");
    const ChartGallery maps(rig.dialog, "KxChartOperationGalleryView");
    ASSERT_TRUE(maps.waitForTemplates(12));
    record.step("choose Free on the maps");
    rig.chooseFilter("Free");
    ASSERT_TRUE(maps.waitForNotice("No templates here yet"));
    record.step("go to the world maps");
    clickNamed(rig.dialog, "sliderOperationNavBtn#dschart_world");
    ASSERT_TRUE(maps.waitForTemplates(12));

    record.step("insert a world map");
    maps.click("49001");
    ASSERT_TRUE(rig.waitForClose());
    ASSERT_TRUE(rig.waitForRequests("/user/lateuse/v2/chart", 1));
    ASSERT_TRUE(pages.settle());

    record.step("open the dialog again");
    openSettled(rig);
    record.step("go to the maps and open the custom map");
    clickNamed(rig.dialog, "globalOperationNavBtn#Map");
    ASSERT_TRUE(ChartGallery(rig.dialog, "KxChartOperationGalleryView").waitForTemplates(12));
    QWidget *popup = rig.openCustomMap();
    const WebPage page(popup);
    ASSERT_TRUE(page.waitUntil("document.querySelector('.cancel')"));
    ASSERT_TRUE(pages.settle());
    record.step("cancel it");
    page.click(".cancel");
    ASSERT_TRUE(waitUntil([&] { return !popup->isVisible(); }));
    record.step("open it again and make the map");
    ASSERT_EQ(rig.openCustomMap(), popup);
    page.run("document.querySelector('.create').click()");
    ASSERT_TRUE(rig.waitForClose());
    ASSERT_TRUE(pages.settle());
    EXPECT_TRUE(record.matches());
}

// Answers that come too late: a list outdated by the theme switch, a rule's example picture that fails, and a
// download and a list that come after the dialog has gone.
TEST(Tours, GalleryLateAnswers)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("gallery-late-answers", rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);
    // Three series, one more than the fussy dynamic chart takes.
    rig.document().setCells({20, 0}, {{"", "x", "y", "z"}, {"a", "1", "2", "3"}, {"b", "4", "5", "6"}});
    rig.document().selectCells({20, 0, 4, 3});

    record.step("open the dialog while the list is held, and turn the document theme on before it comes");
    rig.server.script(listPath, Reply::forward().held());
    const ChartGallery gallery = rig.open();
    ASSERT_TRUE(rig.waitForRequests(listPath, 1));
    ASSERT_TRUE(waitUntil([&] { return otherChartShows(rig) > 0; }));
    clickNamed(rig.dialog, "un_apply_theme");
    rig.server.unscript(listPath);
    rig.server.release();
    ASSERT_TRUE(gallery.waitForTemplates(pageSize));
    rig.settle();

    record.step("rest on a rule warning whose example picture fails");
    rig.server.script("/pictures/1010-data.png", Reply::status(404));
    gallery.rest(fussyDynamicChart, Spot::RuleWarning);
    ASSERT_TRUE(rig.waitForRequests("/pictures/1010-data.png", 1));
    rig.settle();
    addRulePopup(record);

    record.step("click a template, and close the dialog before it has come");
    rig.server.script(downloadPath, Reply::forward().held());
    gallery.click(firstChart);
    ASSERT_TRUE(rig.waitForRequests(downloadPath, 1));
    QTest::keyClick(rig.dialog, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !rig.dialog; }));
    rig.server.unscript(downloadPath);
    rig.server.release();
    rig.settle();
    ASSERT_TRUE(pages.settle());

    record.step("open it again on another chart type, and close it before the list has come");
    rig.server.script(listPath, Reply::forward().held());
    const int lists = rig.server.count(listPath);
    // The first list of the dialog is kept from before; another chart type's is not.
    openSettled(rig);
    pickChartType(rig.dialog, "stacked-column");
    ASSERT_TRUE(rig.waitForRequests(listPath, lists + 1));
    QTest::keyClick(rig.dialog, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !rig.dialog; }));
    rig.server.unscript(listPath);
    rig.server.release();
    rig.settle();
    ASSERT_TRUE(pages.settle());
    EXPECT_TRUE(record.matches());
}

// The dialog's presets merged into the grid, then an empty range of the spreadsheet that the chart fills with its
// series, from a preset and from a template of a type for which any template stands for its preset.
TEST(Tours, GalleryPresets)
{
    GalleryRig rig({.app = "qel", .user = "ann", .settings = {{"common/mergedPresets", true}}});
    ContractRecord record("gallery-presets", rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);

    record.step("open the dialog with its presets merged");
    ChartGallery gallery = openSettled(rig);
    record.step("open the preview of the first preset");
    QWidget *preview = openPreview(rig, gallery, "0");
    record.step("show the next preset");
    clickNamed(preview, "next@operate");
    record.step("insert it from the preview");
    clickNamed(preview, "use_btn@operate");
    ASSERT_TRUE(rig.waitForClose());
    ASSERT_TRUE(pages.settle());

    const std::pair<const char *, const char *> fills[] = {{"normal-pie", "0"}, {"bar-of-pie", "13001"}};
    int column = 20;
    for (const auto &[type, id] : fills) {
        record.step(QString("select empty cells, and open the dialog on %1").arg(type));
        rig.document().selectCells({column, 0, 3, 3});
        column += 10;
        gallery = openSettled(rig);
        pickChartType(rig.dialog, type);
        ASSERT_TRUE(gallery.waitForTemplates(20));
        record.step(QString("click %1").arg(id));
        gallery.click(id);
        ASSERT_TRUE(rig.waitForClose());
        ASSERT_TRUE(pages.settle());
    }
    EXPECT_TRUE(record.matches());
}

// A custom map that the chart service refuses, for the document cannot be changed: the dialog stays open.
TEST(Tours, GalleryCustomMapRefused)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    ContractRecord record("gallery-custom-map-refused", rig.host, &rig.server);
    PaneWatch pages(rig, record);
    leaveOutPictures(record);
    int newMaps = 0;
    QObject::connect(standin::Environment::instance(), &standin::Environment::pageCalled, &rig.server,
                     [&](const QString &method) { newMaps += method == "orvNewMap"; });

    record.step("open the dialog on the maps, and open the custom map");
    openSettled(rig);
    clickNamed(rig.dialog, "globalOperationNavBtn#Map");
    ASSERT_TRUE(ChartGallery(rig.dialog, "KxChartOperationGalleryView").waitForTemplates(12));
    QWidget *popup = rig.openCustomMap();
    const WebPage page(popup);
    ASSERT_TRUE(page.waitUntil("document.querySelector('.create')"));
    ASSERT_TRUE(pages.settle());
    record.step("make the map in a read-only document");
    rig.document().setMode({.readOnly = true});
    page.run("document.querySelector('.create').click()");
    ASSERT_TRUE(waitUntil([&] { return newMaps > 0; }));
    ASSERT_TRUE(pages.settle());
    EXPECT_TRUE(record.matches());
}
