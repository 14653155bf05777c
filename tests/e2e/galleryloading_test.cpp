/*
 * Checks how the gallery fills itself: page after page, after failures, after a change of filter,
 * type or theme, and when it is closed halfway. The server's replies are scripted per path and
 * last until they are unscripted, so a test sets a failure, watches the notice or the retry link,
 * lifts the failure and tries again. Held replies let several requests be under way at once, which
 * is how outdated answers are produced. Request counts taken before an action show whether it
 * asked the server again.
 */
#include "companions/iktilbocorelite.h"
#include "hullkit/kgalleryview.h"
#include "hullkit/kgalleryviewitem.h"
#include "standin/host/core/environment.h"
#include "standin/host/core/litecore.h"
#include "standin/host/document/document.h"
#include "support/galleryrig.h"
#include "support/pointer.h"

#include <QJsonArray>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr char failedText[] = "Network exception, page loading failed.";
constexpr int stackedColumns = 20;

// Finds the link by moving the pointer along the middle of the label in steps of 4 pixels until
// linkHovered is emitted. The step runs once more after the hit, so a link first met at x = 12 is
// clicked at x = 16, a little inside it. The assertion ends only this helper, not the test that
// called it.
void followLink(QWidget *label)
{
    const QSignalSpy hovered(label, SIGNAL(linkHovered(QString)));
    QPoint position = label->rect().center();
    for (position.setX(0); hovered.isEmpty() && position.x() < label->width(); position.rx() += 4)
        movePointer(label, position);
    ASSERT_FALSE(hovered.isEmpty()) << "the label has no link";
    clickPointer(label, position);
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours << image.pixel(x, y);
    }
    return colours.size();
}

// Looks at a square of 16 by 16 pixels around the centre. A bare plate has one colour there, so a
// second colour means that something is drawn on it.
bool showsRetryButton(const QImage &picture)
{
    QRect middle(0, 0, 16, 16);
    middle.moveCenter(picture.rect().center());
    return colourCount(picture.copy(middle)) > 1;
}

} // namespace

TEST(GalleryLoading, ScrollingLoadsPageAfterPageAndRetriesOneThatFails)
{
    GalleryRig rig;
    const ChartGallery gallery = rig.openLoaded();
    EXPECT_EQ(gallery.ids().first(), "0") << "the dialog's preset comes first";

    rig.server.script(listPath, Reply::status(404));
    // The second page fails while the first stays on show, so the retry link appears below the
    // items and the notice for the whole page remains empty.
    gallery.scrollToEnd();
    QWidget *retry = waitForVisible(gallery.page(), "retry");
    EXPECT_EQ(gallery.notice(), "");

    rig.server.unscript(listPath);
    followLink(retry);
    ASSERT_TRUE(gallery.waitForTemplates(2 * pageSize));
    // The index pageSize is the first place of the second page, so this shows that the retried
    // page was appended behind the first.
    EXPECT_EQ(gallery.templateIds().at(pageSize), "1049");
    gallery.scrollToEnd();
    ASSERT_TRUE(gallery.waitForTemplates(128));

    // All 128 templates are there. Scrolling further must offer the link to the store and send no
    // request.
    const int requests = rig.server.count(listPath);
    gallery.scrollToEnd();
    QWidget *more = waitForVisible(gallery.page(), "view_more");
    EXPECT_EQ(rig.server.count(listPath), requests);
    followLink(more);
    EXPECT_TRUE(rig.waitForClose());
    const standin::MainWindow::PaneRequest &pane = rig.host.window()->lastPaneRequest();
    EXPECT_EQ(pane.id, "TpTilboStore");
    EXPECT_EQ(pane.params,
              (QVariantMap{{"entry", "insertchart_recommend_more"}, {"action", "task-search:chart:Clustered Column"}}));
}

TEST(GalleryLoading, RecoversFromEveryKindOfFailure)
{
    GalleryRig rig;
    standin::Environment::setSetting("domains/tilboapiorv", "http://127.0.0.1:1"); // Nobody listens there.
    const ChartGallery gallery = rig.open();
    ASSERT_TRUE(gallery.waitForNotice(failedText));
    standin::Environment::setSetting("domains/tilboapiorv", rig.server.url());

    const struct
    {
        const char *path;
        Reply reply;
        const char *notice;
    } failures[] = {
        {floorPath, Reply::garbage(), failedText},
        {floorPath, Reply::ok("<html>"), failedText},
        {floorPath, Reply::stall(), "Network exception, page loading timeout."},
        {listPath, Reply::status(500), failedText},
        {listPath, Reply::json({{"result", "error"}}), failedText},
    };
    for (const auto &failure : failures) {
        // Lifts the failure of the earlier step, which would otherwise keep the list from being
        // asked at all and hide the two list cases. The path is scripted again right after if it
        // is the one to fail.
        rig.server.unscript(floorPath);
        rig.server.script(failure.path, failure.reply);
        const bool stalls = failure.reply.isHeld;
        // Only the stalled reply needs the short timeout. The other rounds set the patient one
        // again, so a slow machine does not turn their failure into a timeout.
        standin::Environment::setSetting("common/minimumTimeout", stalls ? 0 : patientTimeout);
        clickNamed(gallery.page(), "retry");
        // Must be seen before the wait that follows: several rounds expect the same text, and the
        // notice of the previous round would satisfy it at once.
        EXPECT_EQ(gallery.notice(), "loading");
        ASSERT_TRUE(gallery.waitForNotice(failure.notice)) << failure.path;
    }

    rig.server.unscript(listPath);
    clickNamed(gallery.page(), "retry");
    EXPECT_TRUE(gallery.waitForTemplates(pageSize));
    EXPECT_EQ(gallery.notice(), "");
}

TEST(GalleryLoading, SaysWhenThereIsNothing)
{
    GalleryRig rig;
    // A proper answer with no items is not a failure and gets a notice of its own.
    rig.server.script(listPath, Reply::data({{"total", 0}, {"items", QJsonArray()}}));
    EXPECT_TRUE(rig.open().waitForNotice("No templates here yet"));
}

TEST(GalleryLoading, AFailedThumbnailCanBeRetried)
{
    GalleryRig rig;
    rig.server.script("/pictures/*", Reply::status(404));
    const ChartGallery gallery = rig.openLoaded();
    // A waiting item shows its bare plate; a failed one the retry button in its middle.
    ASSERT_TRUE(waitUntil([&] { return showsRetryButton(gallery.picture(firstChart)); }));
    const QImage failed = gallery.picture(firstChart);

    // The retry button lies in the middle, where a click would otherwise insert the template.
    rig.server.unscript("/pictures/*");
    gallery.click(firstChart);
    // The first request is the one that failed and the second the retry. No download follows, so
    // the button took the click and not the template.
    ASSERT_TRUE(rig.waitForRequests("/pictures/1001*", 2));
    EXPECT_EQ(rig.server.count(downloadPath), 0);

    // Takes the pointer off the template, so its hover look is not counted as part of the
    // thumbnail. A real picture has many more colours than the plate with its button.
    gallery.hover("0");
    EXPECT_TRUE(waitUntil([&] { return colourCount(gallery.picture(firstChart)) > 5 * colourCount(failed); }));
}

TEST(GalleryLoading, TakesOnlyTheAnswerToItsLatestRequest)
{
    GalleryRig rig;
    rig.server.script(listPath, Reply::forward().held());
    const ChartGallery gallery = rig.open();
    ASSERT_TRUE(rig.waitForRequests(listPath, 1));
    pickChartType(rig.dialog, "stacked-column");
    pickChartType(rig.dialog, "clustered-column");
    // Three requests are held together: the first type, the detour and the return. If more than
    // the last answer were taken, the list would hold more than pageSize templates.
    ASSERT_TRUE(rig.waitForRequests(listPath, 3));

    rig.server.release();
    ASSERT_TRUE(waitUntil([&] { return !gallery.templateIds().isEmpty(); }));
    rig.settle();
    EXPECT_EQ(gallery.templateIds().size(), pageSize);
    EXPECT_EQ(gallery.templateIds().first(), firstChart);
}

TEST(GalleryLoading, AsksAgainWhenTheThemeSwitchOutdatesAnAnswer)
{
    GalleryRig rig;
    rig.server.script(listPath, Reply::forward().held());
    const ChartGallery gallery = rig.open();
    ASSERT_TRUE(rig.waitForRequests(listPath, 1));

    clickNamed(rig.dialog, "un_apply_theme");
    // Lifts the script first, so that the release delivers the outdated answer while the request
    // repeated after it is served at once.
    rig.server.unscript(listPath);
    rig.server.release();
    EXPECT_TRUE(gallery.waitForTemplates(pageSize));
}

TEST(GalleryLoading, TheFilterStartsOverAndIsResetByAnotherType)
{
    GalleryRig rig;
    const ChartGallery gallery = rig.openLoaded();
    gallery.scrollToEnd();
    ASSERT_TRUE(gallery.waitForTemplates(2 * pageSize));

    for (const auto &[filter, first] : {std::pair{"VIP", secondChart}, {"Free", firstChart}}) {
        rig.chooseFilter(filter);
        ASSERT_TRUE(waitUntil([&] { return !gallery.templateIds().isEmpty(); }));
        EXPECT_EQ(gallery.ids().first(), "0");
        EXPECT_EQ(gallery.templateIds().first(), first);
        // One of the two templates is paid and the other free, so a filtered list may not hold
        // both.
        EXPECT_FALSE(gallery.ids().contains(firstChart) && gallery.ids().contains(secondChart));
        EXPECT_EQ(gallery.scrollBar()->value(), 0);
    }
    EXPECT_THAT(rig.clickValues("nox"), testing::Contains("tilbo_chart.chartwins_classpage.0.payment_type[button]"));

    const int requests = rig.server.count(listPath);
    rig.chooseFilter("Free");
    pickChartType(rig.dialog, "stacked-column");
    EXPECT_TRUE(gallery.waitForTemplates(stackedColumns));
    // One request covers both steps: choosing Free again changes nothing, and the new type resets
    // the filter and asks once, for all 20 templates.
    EXPECT_EQ(rig.server.count(listPath), requests + 1);
}

TEST(GalleryLoading, TheDialogCanCloseWithAnythingUnderWay)
{
    GalleryRig rig;
    for (const char *path : {floorPath, listPath, "/pictures/*", downloadPath}) {
        SCOPED_TRACE(path);
        rig.server.script(path, Reply::forward().held());
        const ChartGallery gallery = rig.open();
        // Compares addresses, which works because the loop's list is made from the same constant.
        // A download needs a template to click, so the list must arrive first here.
        if (path == downloadPath) {
            ASSERT_TRUE(gallery.waitForTemplates(pageSize));
            gallery.click(firstChart);
        }
        ASSERT_TRUE(rig.waitForRequests(path, 1));

        QTest::keyClick(rig.dialog, Qt::Key_Escape);
        // The rig's pointer to the dialog turns null once the dialog is gone. Only then is the
        // reply released, so it comes back to a dialog that no longer exists.
        ASSERT_TRUE(waitUntil([&] { return !rig.dialog; }));
        rig.server.unscript(path);
        rig.server.release();
        rig.settle();
    }
    EXPECT_EQ(rig.document().undoStack().count(), 0);
}

TEST(GalleryLoading, ShowsThreeColumnsWhenTheRemoteConfigurationAsksForTheLargeView)
{
    TestServer server;
    server.script("/config/v1/remote", Reply::data({{"63151", QJsonObject{{"largeview", true}}}}));
    // Host and server are set up by hand, because the remote configuration has to be ready before
    // the dialog is opened.
    TestHost host({.store = true, .settings = {{"domains/tilboapiorv", server.url()}}});
    server.forwardTo(host.storeUrl());
    ASSERT_TRUE(waitUntil([] { return standin::liteCore()->isRemoteConfigReady(); }));

    host.window()->openInsertChartDialog(standin::charts::ClusteredColumn, "insertTab_Layout");
    const ChartGallery gallery(waitForVisible(host.window(), "InsertChartDialog"));
    ASSERT_TRUE(gallery.waitForTemplates(pageSize));
    gallery.grid()->renderWidgets();
    const auto top = [&](int index) { return gallery.grid()->element(index)->geometry().top(); };
    // Items 0 to 2 share a row and item 3 starts the next, which makes three columns.
    EXPECT_EQ(top(2), top(0));
    EXPECT_GT(top(3), top(0));
}
