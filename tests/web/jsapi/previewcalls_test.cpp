/*
 * Checks the two ways a page can preview: in a separate window holding a picture, or by trying a
 * theme on the selected chart in the document. The tests switch between them and watch the
 * window's recorded settings, the document's content and its undo stack. Whether a preview may
 * start or end also depends on the active window and on where the pointer is, so the tests place
 * the pointer and change the active window, and put things back before the next case.
 */
#include "web/jsapi/pagecalltest.h"

#include "hullkit/kxtasktabbar.h"
#include "services/paths/datafolders.h"
#include "services/util/smallservices.h"
#include "standin/host/core/hostapplication.h"

#include <QCursor>
#include <QDialog>

namespace {

class PreviewCalls : public PageCallTest
{
protected:
    PreviewCalls()
    {
        // The preview calls are refused while no window is active, so every test has to wait for
        // one.
        EXPECT_TRUE(waitUntil([] { return QApplication::activeWindow(); }));
    }

    static QString shown(const char *inDocument)
    {
        return QString("{callstatus: 'ok', errormsg: '', result: {previewInDoc: %1}}").arg(inDocument);
    }

    /// Puts the pointer that far to the left of the task panes' tab bar.
    void pointBesideTabbar(int distance)
    {
        const auto *tabbar = host.window()->findChild<KxTaskTabbar *>();
        ASSERT_TRUE(tabbar);
        // The distance is counted leftwards from the bar's left edge, at half its height. A
        // negative one lands inside: -5 gives a point 5 pixels to the right of the edge.
        QCursor::setPos(tabbar->mapToGlobal(QPoint(-distance, tabbar->height() / 2)));
    }

    const QString theme = "{colors: Array(12).fill('green')}";
    const QString ok = success("{status: 'ok'}");
};

TEST_F(PreviewCalls, ATemplatesPictureOrAnimationIsShownAndHidden)
{
    // Carries both a picture and an animation, so that only chartType decides: 1 shows "url" under
    // the category name, 2 shows "gif_big_url" under the chart name.
    const QString both = "{id: '7', url: 'http://a.test/7.png', category_names: 'Still',"
                         " gif_big_url: 'http://a.test/7.gif', chart_name: 'Moving', chartType: %1}";
    expectAnswer("showPreview", both.arg(1), shown("false"));
    // Kept across the second call, which must update this same window rather than make another.
    const RecordingPreview *preview = view->preview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->title + preview->config.previewId + preview->config.imageUrl, "Still7http://a.test/7.png");
    EXPECT_EQ(preview->config.localPath, imageFilePathForUrl("http://a.test/7.png"));
    EXPECT_EQ(preview->config.option, "V2_default_id_visible");

    expectAnswer("showPreview", both.arg(2), shown("false"));
    EXPECT_EQ(preview->title + preview->config.imageUrl, "Movinghttp://a.test/7.gif");
    expectAnswer("hidePreview", "", "{}");
    EXPECT_TRUE(preview->isHidden());
}

TEST_F(PreviewCalls, AStyleIsShownInThePagesPictureOrTheCoresUpToASensibleSize)
{
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(Qt::red);
    const QString picture = "imageData: 'data:image/png;base64," + imageToBase64(square, "png") + "'";
    // A 10 by 10 picture comes out as 212 by 212, and without one the image is 354 by 212.
    // Unreadable data falls back to a drawn image of the size asked for. Sizes of 9000, or a
    // height of 8193 alone, give an empty image, yet the call still answers normally.
    const std::pair<QString, QSize> sizes[] = {{picture, {212, 212}},
                                               {"", {354, 212}},
                                               {"imageData: 'not a picture at all', width: 100, height: 80", {100, 80}},
                                               {picture + ", width: 9000, height: 9000", {0, 0}},
                                               {"height: 8193", {0, 0}}};
    for (const auto &[params, size] : sizes) {
        expectAnswer("showPreview", "{chartstyle: 202, resType: 'pie', category_names: 'Warm', " + params + "}",
                     shown("false"));
        EXPECT_EQ(view->preview()->config.image.size(), size) << qPrintable(params);
        EXPECT_EQ(view->preview()->config.previewId, "202");
        EXPECT_EQ(view->preview()->title, "Warm");
    }
}

TEST_F(PreviewCalls, AThemeIsTriedDroppedAndApplied)
{
    const standin::Content before = document().content();
    // While a theme is being tried, showPreview reports that the preview is in the document and
    // opens no window.
    expectAnswers({{"showPreviewTheme", theme, ok}, {"showPreview", "{id: '7', url: 'u'}", shown("true")}});
    EXPECT_FALSE(view->preview());
    EXPECT_EQ(document().selectedShape()->chart->look.palette.first(), QColor("green"));

    // At 10 pixels from the tab bar the theme stays on trial; at 11 hiding takes effect.
    pointBesideTabbar(10);
    expectAnswer("hidePreview", "", "{}");
    EXPECT_TRUE(document().isPreviewing());
    pointBesideTabbar(11);
    // Another page's hidePreview ends the trial too, so the preview belongs to the document and
    // not to the page that began it.
    WebPage(openView(host.window())).call("hidePreview");
    EXPECT_TRUE(document().content() == before);

    // Applying red over a green trial leaves one undo step, and undoing it must bring back the
    // content from before the trial, not the green.
    expectAnswers({{"showPreviewTheme", theme, ok}, {"insertOnlineChartTheme", "{colors: Array(12).fill('red')}", ok}});
    EXPECT_EQ(document().selectedShape()->chart->look.palette.first(), QColor("red"));
    EXPECT_EQ(document().undoStack().count(), 1);
    EXPECT_EQ(lastUndoStep(), "Apply Chart Theme");
    document().undo();
    EXPECT_TRUE(document().content() == before);

    // This download never finishes, so the trial has to be dropped when the insertion starts, not
    // when its chart arrives.
    server.script("/slow", Reply::stall());
    expectAnswers({{"showPreviewTheme", theme, ok},
                   {"insertOnlineChart", QString("{id: '7', url: '%1'}").arg(server.url("/slow")), "{}"}});
    EXPECT_FALSE(document().isPreviewing());

    // With no shape selected the call still succeeds, and the error is in its inner status.
    document().selectShapes({});
    expectAnswer("showPreviewTheme", theme, success("{status: 'error'}"));
    EXPECT_FALSE(document().isPreviewing());
}

TEST_F(PreviewCalls, NothingIsPreviewedUnlessTheUserIsAtThePage)
{
    // Both preview calls must give the same reason, while the status call answers without a
    // "callstatus". Each case below undoes its own condition, so that the next reason is not
    // hidden by the previous one.
    const auto expectBlocked = [this](const QString &reason, const QString &status) {
        expectAnswers({{"showPreview", "{id: '7', url: 'u'}", refusal(reason)},
                       {"showPreviewTheme", theme, refusal(reason)},
                       {"getShowPreviewStatus", "", "{result: '" + status + "'}"}});
    };
    pointBesideTabbar(-5);
    expectBlocked("in taskpane", "true");
    pointBesideTabbar(100);

    QApplication::setActiveWindow(nullptr);
    expectBlocked("no active", "false");
    QApplication::setActiveWindow(host.window());

    standin::HostApplication::instance()->setCurrentMainWindow(nullptr);
    expectBlocked("no current active", "false");
    standin::HostApplication::instance()->setCurrentMainWindow(host.window());

    QDialog dialog(host.window());
    // Opening the dialog this way makes it window-modal, which disables the host's window without
    // blocking the test.
    dialog.open();
    ASSERT_TRUE(waitUntil([&] { return dialog.isActiveWindow(); }));
    expectBlocked("no enable", "true");
    // None of the refused calls may have left a window or a trial behind.
    EXPECT_FALSE(view->preview());
    EXPECT_FALSE(document().isPreviewing());
}

} // namespace
