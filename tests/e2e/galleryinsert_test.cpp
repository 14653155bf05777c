/*
 * Drives the chart gallery of the insert dialog, mostly with clicks, keys and pointer moves, and
 * checks what reaches the document, the reported events and the scripted server. Each test builds
 * its own GalleryRig and opens the gallery; where an insertion is due, it waits for the dialog to
 * close before it reads the document. Replies are scripted ahead of the action that needs them,
 * and a held reply keeps its request under way until release, which makes the states in between
 * observable. Tests on InEveryApp run once per app, the others once.
 */
#include "standin/host/document/document.h"
#include "support/galleryrig.h"
#include "support/webpage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using standin::charts::Kind;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Nested labels count too, because findChildren searches the whole tree. A label is visible only
// while its ancestors are shown as well, so a hidden window gives an empty list.
QStringList visibleTexts(const QWidget *widget)
{
    QStringList texts;
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->isVisible())
            texts << label->text();
    }
    return texts;
}

// The button shows an icon only while it waits.
bool isInsertButtonWaiting(const QWidget *preview)
{
    return !preview->findChild<QAbstractButton *>("use_btn@operate")->icon().isNull();
}

// Returns once the preview is on show, so callers can use its buttons at once. The id has to
// belong to a template that is already listed, which is why callers go through openLoaded first.
QWidget *openPreview(GalleryRig &rig, const ChartGallery &gallery, const QString &id)
{
    gallery.click(id, Spot::PreviewIcon);
    return waitForVisible(rig.dialog, "KTilboDialogPreview");
}

class InEveryApp : public testing::TestWithParam<const char *>
{
};

// Each TEST_P below runs three times. The lambda turns the parameter itself into the suffix of the
// test's name, so a further value has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Gallery, InEveryApp, testing::Values("orv", "qel", "vyx"),
                         [](const auto &info) { return info.param; });

} // namespace

TEST_P(InEveryApp, AsksToSignInAndThenInsertsInOneUndoStep)
{
    GalleryRig rig({.app = GetParam()});
    // A copy, since plain auto drops any reference; the pages as they were can then be compared
    // with the pages after the undo.
    const auto pages = rig.document().pages();
    const int charts = rig.chartCount();
    const ChartGallery gallery = rig.openLoaded();

    // While nobody is signed in, a click on this template brings up the sign-in dialog instead of
    // a download.
    gallery.click(secondChart);
    auto *name = waitForVisible(rig.dialog, "signInDialog")->findChild<QLineEdit *>();
    QTest::keyClicks(name, "ann");
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return rig.host.account()->isSignedIn(); }));
    // Signing in does not resume the first click: nothing has been downloaded yet, and the
    // template must be clicked again.
    EXPECT_EQ(rig.server.count(downloadPath), 0);

    gallery.click(secondChart);
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_EQ(rig.chartCount(), charts + 1);
    EXPECT_EQ(rig.selectedChartTag(), secondChart);
    EXPECT_THAT(rig.document().usedResources().value(8), ElementsAre(secondChart));
    EXPECT_THAT(rig.clickValues("act"), ElementsAre("login", "download", "use"));
    EXPECT_THAT(rig.clickValues("use_status"), ElementsAre("success"));
    EXPECT_THAT(rig.clickValues("pic_format"), testing::Each("svg"));
    // The list asked for its first page.
    const QStringList recommendations = rig.clickValues("recommend_id");
    EXPECT_TRUE(std::ranges::all_of(recommendations, [](const QString &id) { return id.endsWith("_1"); }));

    // The count has to be checked before the undo: one entry, and pages equal to the old ones
    // after one undo, prove together that the insertion left nothing outside its step.
    ASSERT_EQ(rig.document().undoStack().count(), 1);
    EXPECT_EQ(rig.document().undoStack().undoText(), "Apply Online Chart");
    rig.document().undo();
    EXPECT_TRUE(rig.document().pages() == pages);
}

TEST_P(InEveryApp, InsertsEveryKindOfChart)
{
    GalleryRig rig({.app = GetParam(), .user = "ann"});
    // Pairs a template with the kind of chart it must leave selected. The id "0" is the preset
    // that the dialog offers itself, not a template of the server.
    const std::pair<const char *, Kind> kinds[] = {
        {dynamicChart, Kind::Dynamic}, {webChart, Kind::Web}, {"0", Kind::Normal}};
    for (const auto &[id, kind] : kinds) {
        SCOPED_TRACE(id);
        // The document lives on through the loop, so the steps are counted relative to this round:
        // 0 before the first chart, 1 before the second, 2 before the third.
        const int steps = rig.document().undoStack().count();
        rig.openLoaded().click(id);
        ASSERT_TRUE(rig.waitForClose());
        EXPECT_TRUE(rig.document().selectedChart(kind));
        EXPECT_EQ(rig.document().undoStack().count(), steps + 1);
    }
}

TEST_P(InEveryApp, PlaysTheAnimationUnderThePointerAndScrollsOn)
{
    GalleryRig rig({.app = GetParam(), .user = "ann"});
    const ChartGallery gallery = rig.openLoaded();
    gallery.hover(dynamicChart);

    // Loading accounts for a few looks at most.
    QList<QImage> looks;
    // Only pictures that differ from all earlier ones are kept, so a still image never gets past
    // its first few looks. The wait ends with the seventh distinct picture, which takes a running
    // animation.
    EXPECT_TRUE(waitUntil([&] {
        if (const QImage look = gallery.picture(dynamicChart); !looks.contains(look))
            looks << look;
        return looks.size() > 6;
    }));
    const auto hovered = rig.host.events("tilbo_chart_hover").last().fields;
    EXPECT_EQ(hovered["resource_id"], dynamicChart);
    EXPECT_EQ(hovered["nox"], "tilbo_chart.chartwins_classpage.resource_list.resource[resource]");

    // The pointer was resting on a playing template until now; scrolling must still fetch the
    // second page.
    gallery.scrollToEnd();
    EXPECT_TRUE(gallery.waitForTemplates(2 * pageSize));
}

TEST_P(InEveryApp, PreviewsNeighboursAndInsertsTheOneShown)
{
    GalleryRig rig({.app = GetParam(), .user = "ann"});
    QWidget *preview = openPreview(rig, rig.openLoaded(), "1004");
    QElapsedTimer shown;
    shown.start();
    EXPECT_THAT(visibleTexts(preview), testing::IsSupersetOf({"ID:1004", "Chart · Clustered Column"}));

    // The path through the neighbours is 1004, 1005, back to 1004, then 1003. Stepping back twice
    // shows that the preview moves on from the template on show and not from the one it was opened
    // with.
    clickNamed(preview, "next@operate");
    EXPECT_THAT(visibleTexts(preview), testing::IsSupersetOf({"ID:1005", "Chart · Ledger Slim"}));
    clickNamed(preview, "previous@operate");
    clickNamed(preview, "previous@operate");
    EXPECT_THAT(visibleTexts(preview), Contains("ID:1003"));
    EXPECT_THAT(rig.clickValues("nox"), Contains("tilbo_chart.chartwins_classpage.resource_list.preview[button]"));

    // Waits for the clock to leave zero. With a least of 0 the later comparison would hold for any
    // duration that is not negative, and so prove nothing.
    ASSERT_TRUE(waitUntil([&] { return shown.elapsed() > 0; }));
    const qint64 least = shown.elapsed();
    // Drops the events of opening and paging, so that the lists below hold only what the insertion
    // itself reports.
    rig.host.clearEvents();
    clickNamed(preview, "use_btn@operate");
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_EQ(rig.selectedChartTag(), "1003");
    QStringList stays;
    for (const TestHost::Event &stay : rig.host.events("tilbo_chart_stay")) {
        // The stay event is shared by several pages and told apart by page_name. Three templates
        // were shown, yet a single stay is due, because the preview was never closed in between.
        if (stay.fields["page_name"] == "preview_page")
            stays << stay.fields["duration"];
    }
    ASSERT_EQ(stays.size(), 1);
    EXPECT_GE(stays.first().toLongLong(), least) << "the preview stayed from its first template on";
    EXPECT_THAT(rig.clickValues("resource_id"), ElementsAre("1003", "1003", "1003")) << "click, download and use";
    EXPECT_THAT(rig.clickValues("nox"), testing::Each("tilbo_chart.preview_page.operate.use_btn[button]"));
    EXPECT_THAT(rig.clickValues("pic_format"), ElementsAre("svg", "svg"));
}

TEST_P(InEveryApp, CollectsAFavouriteAndLeadsToIt)
{
    GalleryRig rig({.app = GetParam(), .user = "ann"});
    const ChartGallery gallery = rig.openLoaded();

    // The failure is scripted for the star in the list and lifted again before the preview tries
    // the same template, so both outcomes are seen on one item.
    rig.server.script("/user/collect/v2/chart", Reply::status(500));
    gallery.click(secondChart, Spot::Star);
    EXPECT_TRUE(rig.waitForToast("Could not add to favourites"));
    EXPECT_THAT(rig.clickValues("nox"), Contains("tilbo_chart.chartwins_classpage.resource_list.collect[button]"));

    rig.server.unscript("/user/collect/v2/chart");
    QWidget *preview = openPreview(rig, gallery, secondChart);
    clickNamed(preview, "collect@operate");
    QWidget *toast = rig.waitForToast("Added to favourites");
    ASSERT_TRUE(toast);
    // The button inside the toast leads to the favourites: it takes the preview away and opens a
    // web page, where the card of the template just added must turn up.
    clickNamed(toast, "operation");
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(WebPage(waitForVisible(rig.dialog, "plotbay_collect"))
                    .waitUntil("document.querySelector('.card[data-id=\"1002\"]')"));
}

TEST(GalleryInsert, TheSpreadsheetWarnsOfUnsuitableDataAndRefusesTooMuch)
{
    GalleryRig rig({.app = "qel", .user = "ann"});
    // Gives 2100 rows of four columns: one row of headings with an empty corner, then 2099 rows
    // with a category and three numbers. The same block, from column 20 and row 0, is selected
    // before the dialog opens.
    standin::Cells cells(2100, {"a", "1", "2", "3"});
    cells.first() = QStringList{"", "x", "y", "z"};
    rig.document().setCells({20, 0}, cells);
    rig.document().selectCells({20, 0, 4, cells.size()});
    const ChartGallery gallery = rig.openLoaded();

    gallery.rest(fussyDynamicChart, Spot::RuleWarning);
    // The hint is a window of its own and no child of the dialog, so the search goes through the
    // application's top-level widgets.
    EXPECT_TRUE(waitUntil([] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget *window) {
            return visibleTexts(window).contains("This chart is not suitable for the selected data.");
        });
    }));

    QStringList box;
    // The timer has to run before the click, because the click may not return while the box is
    // open; the timeout then fires within the box's own event loop. The texts are read before
    // Escape closes the box. Being declared after box and rig, the timer is destroyed before the
    // things its lambda refers to.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget *shown = findVisible(rig.dialog, "KLiteContentDlg")) {
            box = visibleTexts(shown);
            QTest::keyClick(shown, Qt::Key_Escape);
        }
    });
    watch.start(10);
    gallery.click(dynamicChart);
    ASSERT_TRUE(waitUntil([&] { return !box.isEmpty(); }));
    EXPECT_THAT(box, Contains("Failed to Insert Chart"));
    EXPECT_TRUE(rig.isOpen());

    gallery.click(firstChart);
    ASSERT_TRUE(rig.waitForClose()) << "an ordinary chart has no such limit";
    // One download in all belongs to the ordinary chart, so the refused one was turned down before
    // anything was fetched for it.
    EXPECT_EQ(rig.server.count(downloadPath), 1);
}

TEST(GalleryInsert, CanBeTriedAgainAfterAFailedDownloadOrApply)
{
    GalleryRig rig;
    QWidget *preview = openPreview(rig, rig.openLoaded(), firstChart);

    // Holding the 404 back leaves time to see the button in its waiting state. Released at once,
    // the failure could arrive before the check.
    rig.server.script(downloadPath, Reply::status(404).held());
    clickNamed(preview, "use_btn@operate");
    EXPECT_TRUE(isInsertButtonWaiting(preview));
    ASSERT_TRUE(rig.waitForRequests(downloadPath, 1));
    rig.server.release();
    EXPECT_TRUE(rig.waitForToast("Download failed"));
    EXPECT_FALSE(isInsertButtonWaiting(preview));

    rig.server.unscript(downloadPath);
    // A read-only document lets the download succeed and makes only the step after it fail.
    rig.document().setMode({.readOnly = true});
    clickNamed(preview, "use_btn@operate");
    EXPECT_TRUE(rig.waitForToast("Could not apply the template"));
    EXPECT_FALSE(isInsertButtonWaiting(preview));

    rig.document().setMode({});
    clickNamed(preview, "use_btn@operate");
    ASSERT_TRUE(rig.waitForClose());
    EXPECT_EQ(rig.selectedChartTag(), firstChart);
    // Three attempts give three download results but two use results: the first attempt never got
    // as far as applying. The second is a success for the download and a failure for the use.
    EXPECT_THAT(rig.clickValues("download_status"), ElementsAre("fail", "success", "success"));
    EXPECT_THAT(rig.clickValues("use_status"), ElementsAre("fail", "success"));
}

TEST(GalleryInsert, OnlyTheTemplateClickedLastIsInsertedAndOnlyOnce)
{
    GalleryRig rig;
    const int charts = rig.chartCount();
    const ChartGallery gallery = rig.openLoaded();

    rig.server.script(downloadPath, Reply::forward().held());
    // Goes back to the first template after a detour to the second. Four clicks are made while the
    // replies are held, but the test waits for just two requests, one for each template.
    for (const char *id : {firstChart, firstChart, secondChart, firstChart})
        gallery.click(id);
    ASSERT_TRUE(rig.waitForRequests(downloadPath, 2));
    // Unscripting comes before the release, so that a request made from here on is answered
    // normally and not held again.
    rig.server.unscript(downloadPath);
    rig.server.release();

    ASSERT_TRUE(rig.waitForClose());
    EXPECT_EQ(rig.chartCount(), charts + 1);
    // Both events name the first template. The second one, though clicked and requested, reports
    // nothing.
    EXPECT_THAT(rig.clickValues("resource_id"), ElementsAre(firstChart, firstChart));
}

TEST(GalleryInsert, PreviewingAnotherTemplateGivesUpTheDownload)
{
    GalleryRig rig;
    const ChartGallery gallery = rig.openLoaded();
    rig.server.script(downloadPath, Reply::forward().held());
    gallery.click(firstChart);
    ASSERT_TRUE(rig.waitForRequests(downloadPath, 1));

    // Opening the preview of another template withdraws the wish to insert the first, so the new
    // preview must not look as if it were waiting.
    EXPECT_FALSE(isInsertButtonWaiting(openPreview(rig, gallery, secondChart)));
    rig.server.release();
    // The abandoned download still runs to its end. Its file in the cache is the sign that the
    // answer has arrived; looking at the document earlier would pass without proving anything.
    // Draining the events then gives a late insertion its chance to show.
    ASSERT_TRUE(
        waitUntil([&] { return !QDir(rig.host.dataDir() + "/onlinechart/cache").entryList({"1001.crtx"}).isEmpty(); }));
    drainEvents();
    EXPECT_TRUE(rig.isOpen());
    EXPECT_EQ(rig.document().undoStack().count(), 0);
}

TEST(GalleryInsert, APreviewWhoseItemHasGoneDoesNothing)
{
    GalleryRig rig;
    const ChartGallery gallery = rig.openLoaded();
    QWidget *preview = openPreview(rig, gallery, firstChart);
    // Switching the type replaces the list while the preview stays open, so the template it shows
    // is no longer among the items.
    QMetaObject::invokeMethod(rig.dialog, "setChartTypeIndex", Q_ARG(QString, "pie"));

    clickNamed(preview, "collect@operate");
    clickNamed(preview, "use_btn@operate");
    // Gives stray requests time to reach the server before they are counted. Counts cannot be
    // negative, so a sum of zero means that neither kind was made.
    rig.settle();
    EXPECT_TRUE(rig.isOpen());
    EXPECT_EQ(rig.server.count("/user/*") + rig.server.count(downloadPath), 0);
}

TEST(GalleryPreview, ShowsARenderingOfItsOwnTemplateUntilItIsRefreshed)
{
    GalleryRig rig;
    const ChartGallery gallery = rig.openLoaded();
    QWidget *preview = openPreview(rig, gallery, firstChart);
    QImage rendering(640, 360, QImage::Format_RGB32);
    rendering.fill(Qt::magenta);
    // Stands in for the renderer: calls the page's slot by name with the path of the cached
    // template. For the first chart that path ends in cache/1001.crtx, and the file name is what
    // ties the image to a template.
    const auto render = [&](const QString &id, const QImage &image) {
        QMetaObject::invokeMethod(gallery.page(), "onPreviewGenerated",
                                  Q_ARG(QString, rig.host.dataDir() + "/onlinechart/cache/" + id + ".crtx"),
                                  Q_ARG(QImage, image));
    };
    const auto refresh = [&] { QMetaObject::invokeMethod(gallery.page(), "onUpdatePreview"); };
    // Samples the pixel in the centre, which is pure magenta only while the filled image is on
    // display.
    const auto showsRendering = [&] {
        return preview->grab().toImage().pixelColor(preview->rect().center()) == Qt::magenta;
    };

    // A rendering of another template must leave the preview alone; only the next call, with the
    // matching id, may change it.
    render(secondChart, rendering);
    EXPECT_FALSE(showsRendering());
    render(firstChart, rendering);
    EXPECT_TRUE(showsRendering());
    render(firstChart, {});
    EXPECT_TRUE(waitUntil([&] { return !showsRendering(); })) << "the thumbnail stands in for a failed rendering";
    render(firstChart, rendering);
    EXPECT_TRUE(showsRendering());
    refresh();
    EXPECT_TRUE(waitUntil([&] { return !showsRendering(); }));

    preview->close();
    EXPECT_EQ(rig.host.events("tilbo_chart_stay").last().fields["page_name"], "preview_page");
    // A refresh that comes after the preview was closed must not bring it back.
    refresh();
    EXPECT_FALSE(preview->isVisible());
}

TEST(GalleryInsert, TheDocumentThemeDecidesTheColours)
{
    GalleryRig rig;
    for (const bool useTheme : {true, false}) {
        const ChartGallery gallery = rig.openLoaded();
        // The visible button tells the state of the switch. If un_apply_theme shows, the theme is
        // off and a click turns it on; if the state is already the wanted one, no click is made.
        if (findVisible(rig.dialog, useTheme ? "un_apply_theme" : "apply_theme"))
            clickNamed(rig.dialog, useTheme ? "un_apply_theme" : "apply_theme");
        gallery.click(secondChart);
        ASSERT_TRUE(rig.waitForClose());
        // Comparing with useTheme checks both directions: the palette must equal the accents in
        // the first round and differ from them in the second.
        EXPECT_EQ(rig.document().selectedChart()->chart->look.palette == rig.document().theme().accents(), useTheme);
    }
}

TEST(GalleryPresets, MergedOnesInsertTheirOwnStyle)
{
    GalleryRig rig({.settings = {{"common/mergedPresets", true}}});
    const ChartGallery gallery = rig.openLoaded();
    // The merged presets all share the id "0", so an id alone does not tell them apart; the
    // preview reaches the second one by position.
    EXPECT_EQ(gallery.ids().count("0"), 3);

    // A style that the store's templates have by default does not make presets of them.
    rig.host.clearEvents();
    QMetaObject::invokeMethod(gallery.page(), "onPreviewGenerated", Q_ARG(int, 0), Q_ARG(QImage, QImage()));
    EXPECT_TRUE(rig.host.events().isEmpty());

    QWidget *preview = openPreview(rig, gallery, "0");
    EXPECT_FALSE(findVisible(preview, "collect@operate"));
    // The preview opened on the first preset, which has nothing before it. One step forward leads
    // to index 1, the style expected at the end.
    EXPECT_FALSE(findVisible(preview, "previous@operate")->isEnabled());
    clickNamed(preview, "next@operate");
    clickNamed(preview, "use_btn@operate");
    ASSERT_TRUE(rig.waitForClose()) << "a preset needs no account";
    EXPECT_EQ(rig.document().selectedChart()->chart->style, standin::charts::presetStyles().at(1));
}

TEST(GalleryPresets, MergedOnesLeaveAFailureToTheFooter)
{
    GalleryRig rig({.settings = {{"common/mergedPresets", true}}});
    rig.server.script(listPath, Reply::status(404));
    // Uses open and not openLoaded, because the list request fails here. The presets still fill
    // the page, so the failure goes to the retry link and no notice covers them.
    const ChartGallery gallery = rig.open();
    waitForVisible(gallery.page(), "retry");
    EXPECT_EQ(gallery.notice(), "");

    // The filter keeps one preset only, which makes an empty page.
    rig.chooseFilter("Free");
    ASSERT_TRUE(gallery.waitForNotice("Network exception, page loading failed."));
    // Another type resets the filter, which brings the presets back, and the notice has to give
    // way although the list still fails.
    pickChartType(rig.dialog, "stacked-column");
    EXPECT_EQ(gallery.notice(), "");
}

TEST(GalleryPresets, TheWordProcessorLetsGoOfASelectedDynamicChart)
{
    GalleryRig rig({.app = "orv"});
    for (const Kind kind : {Kind::Normal, Kind::Dynamic}) {
        standin::charts::Chart selected = rig.document().newChart(standin::charts::ClusteredColumn);
        selected.kind = kind;
        // The title marks the chart. It survives if the preset is applied to the selected chart,
        // as for the normal kind, and is gone if a different chart takes its place, as for the
        // dynamic kind.
        selected.title = "Mine";
        rig.document().insertChart(selected);

        rig.openLoaded().click("0");
        ASSERT_TRUE(rig.waitForClose());
        EXPECT_EQ(rig.document().selectedChart()->chart->title == "Mine", kind == Kind::Normal);
    }
    EXPECT_THAT(rig.clickValues("act"), ElementsAre("use", "use"));
    EXPECT_TRUE(waitUntil([&] { return rig.host.window()->lastPaneRequest().params["first_entry"] == "task_auto"; }));
}

TEST(GalleryPresets, CombinationsKeepTheDialogsOwnPanel)
{
    GalleryRig rig;
    const ChartGallery gallery = rig.openLoaded();
    EXPECT_FALSE(findVisible(rig.dialog, "chartlocalLayout"));

    clickNamed(rig.dialog, "globalNavBtn#combo");
    // Combinations have no preset among their items; the dialog's own panel, hidden for the first
    // type, takes over.
    ASSERT_TRUE(gallery.waitForTemplates(20));
    EXPECT_FALSE(gallery.ids().contains("0"));
    EXPECT_TRUE(findVisible(rig.dialog, "chartlocalLayout"));
}

TEST(GalleryPresets, AnEmptyRangeOfTheSpreadsheetIsFilledWithTheSeries)
{
    GalleryRig rig;
    // Each case has its own columns, 20 and 30, so the series written by the first cannot make the
    // range of the second look filled.
    const struct
    {
        int column;
        const char *type;
        const char *click;
    } cases[] = {
        {20, "normal-pie", "0"}, {30, "bar-of-pie", "13001"}, // For this type, any template stands for the preset.
    };
    for (const auto &c : cases) {
        const int charts = rig.chartCount();
        rig.document().selectCells({c.column, 0, 3, 3});
        const ChartGallery gallery = rig.open();
        pickChartType(rig.dialog, c.type);
        ASSERT_TRUE(gallery.waitForTemplates(20));
        gallery.click(c.click);

        ASSERT_TRUE(rig.waitForClose());
        EXPECT_EQ(rig.chartCount(), charts + 1);
        EXPECT_EQ(standin::charts::chartTypeKey(rig.document().selectedChart()->chart->type), QString(c.type));
        // The cell at row 1 and one column into the selection, column 21 in the first case, was
        // empty before and must now hold a value.
        EXPECT_NE(rig.document().currentPage().cell(1, c.column + 1), "");
    }
    // Holds for both cases: even the click on 13001 inserts a chart without fetching the template.
    EXPECT_EQ(rig.server.count(downloadPath), 0);
}
