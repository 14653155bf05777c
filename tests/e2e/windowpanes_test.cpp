/*
 * Drives the store's web pages where they sit in the main window: the task pane, the quick insert
 * drop-downs and the quick-help bar. The tests click with the mouse, wait for the page or the
 * document to react, and then compare the document with the copy of its page taken at the start.
 * The undo stack tells when an edit has arrived and whether it was a single step. Guarded pointers
 * and the number of live pages show when a page is kept and when it is released.
 */
#include "dizaver/klitetoastwidget.h"
#include "dizaver/ktilbojsapihost.h"
#include "dizaver/kxcommonwebwidget.h"
#include "hullkit/kpopupwidget.h"
#include "standin/app/canvas/documentview.h"
#include "standin/app/mainwindow.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/chartgallery.h"
#include "support/insertchart.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/wait.h"
#include "support/webpage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>

using namespace standin;

namespace {

/// Notes the batch's progress bar and toast, which may come and go between two looks.
class BatchFeedback : public QObject
{
public:
    BatchFeedback() { qApp->installEventFilter(this); }

    // Returns false on both paths, so the events reach their widgets as usual. The list keeps the
    // order of appearance, which a test compares.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (watched->objectName() == "progressBar")
            shown << "progress bar";
        else if (const auto *toast = qobject_cast<KLiteToastWidget *>(watched))
            shown << toast->defaultText();
        return false;
    }

    QStringList shown;
};

/// The store's pages in their places in the window, reached with the mouse.
class WindowPanes : public testing::Test
{
protected:
    // Throws rather than asserts, since a fatal assertion can only be used in a function that
    // returns nothing.
    QWidget *openPopup(const QString &buttonName)
    {
        clickNamed(host.window(), buttonName);
        auto *popup = qobject_cast<KPopupWidget *>(QApplication::activePopupWidget());
        if (!popup)
            throw std::runtime_error("no popup opened");
        return popup;
    }

    void clickShape(const Shape &shape)
    {
        DocumentView *view = host.window()->documentView();
        // The shape's geometry is in page coordinates and has to be mapped to the view before it
        // can be clicked.
        clickPointer(view->viewport(), view->mapFromPage(shape.geometry).center());
        waitForIdle();
    }

    void clickSheet(int index)
    {
        auto *tabs = host.window()->findChild<QTabBar *>("pageTabs");
        clickPointer(tabs, tabs->tabRect(index).center());
        waitForIdle();
    }

    QWidget *openTaskPane()
    {
        clickNamed(host.window(), "TpChartFeature");
        return host.window()->findChild<QWidget *>("taskPane");
    }

    // Leaves out web widgets that exist but have not loaded their page yet.
    static int loadedPagesIn(const QWidget *parent)
    {
        const auto views = parent->findChildren<dizaver::KxCommonWebWidget *>();
        return int(std::ranges::count_if(views, &dizaver::KxCommonWebWidget::isLoaded));
    }

    /// Every page that has been loaded and not yet released has one such object.
    static int livePages() { return KTilboJsApiHost::instance()->apis().size(); }

    // Waits for the exact number of steps since the document was opened, so a test that makes
    // several edits has to count them all: 1 after the first, 2 after the second.
    [[nodiscard]] bool waitForSteps(int count)
    {
        return waitUntil([&] { return document.undoStack().count() == count; });
    }

    TestHost host{{.user = "ann", .store = true}};
    Document &document = host.document();
    // A copy, taken before the test touches anything. It comes last because members are set up in
    // order and it needs the document, which in turn needs the host.
    const Page before = document.currentPage();
};

TEST_F(WindowPanes, TheTaskPaneLoadsAndShowsThePageForTheKindOfChartThatIsClicked)
{
    QWidget *pane = openTaskPane();
    const auto expectPage = [pane](const QString &route) {
        // Made anew at each call, because a click on another kind of chart brings another page to
        // the front of the pane.
        const WebPage page(pane);
        EXPECT_TRUE(page.waitUntil("document.querySelector('.card')"));
        EXPECT_THAT(page.evaluate("location.hash").toString().toStdString(), testing::StartsWith(route.toStdString()));
    };
    expectPage("#/extend-beautify/home");
    EXPECT_EQ(loadedPagesIn(pane), 1);

    const QMap<charts::Kind, QString> routes{{charts::Kind::Dynamic, "#/extend/feature-advanced?entrance="},
                                             {charts::Kind::Map, "#/extend/feature-advanced?dschart_type=map"},
                                             {charts::Kind::Web, "#/extend-beautify/webchart"}};
    clickSheet(2);
    const Page dashboard = document.currentPage();
    // The home page is loaded already and counts as the first.
    int expectedPages = 1;
    for (const Shape &shape : dashboard.shapes) {
        clickShape(shape);
        expectPage(routes[shape.chart->kind]);
        // Pages shown earlier stay loaded, so the count grows by one with each new kind of chart.
        EXPECT_EQ(loadedPagesIn(pane), ++expectedPages);
    }
    // Makes sure that the loop really met three charts: 1 for the home page and one more for each.
    EXPECT_EQ(expectedPages, 4);

    clickSheet(0);
    clickShape(before.shapes.first());
    expectPage("#/extend-beautify/home");
}

TEST_F(WindowPanes, TheTaskPanePreviewsAColourThemeWhileTheMouseRestsOnIt)
{
    const WebPage page(openTaskPane());
    ASSERT_TRUE(page.clickWithMouse(".tabs [value=colours]"));
    ASSERT_TRUE(page.pointAt(".theme"));
    ASSERT_TRUE(waitUntil([&] { return document.isPreviewing(); }));
    // The preview changes the look in the document itself, so it can be read from the selected
    // chart.
    EXPECT_NE(document.selectedShape()->chart->look, before.shapes.first().chart->look);

    // Resting on the tab takes the mouse off the theme, which has to end the preview.
    ASSERT_TRUE(page.pointAt(".tabs [value=colours]"));
    ASSERT_TRUE(waitUntil([&] { return !document.isPreviewing(); }));
    EXPECT_TRUE(document.currentPage() == before);
    // A preview that is not taken up must leave no step to undo.
    EXPECT_EQ(document.undoStack().count(), 0);
}

TEST_F(WindowPanes, TheTaskPaneHearsOfNewDataOnceAndRestylesAllChartsOfTheType)
{
    const WebPage page(openTaskPane());
    ASSERT_TRUE(page.waitUntil("document.querySelector('.card')"));
    // Listening starts only when the window is idle, so that nothing sent during opening is
    // counted.
    waitForIdle();
    page.listen("notifyChartUpdate");

    clickNamed(host.window(), "EditChartData");
    auto *dialog = host.window()->findChild<QDialog *>("ChartDataDialog");
    auto *table = dialog->findChild<QTableWidget *>();
    dialog->activateWindow();
    // The key goes to the dialog's window, which has to be active first.
    ASSERT_TRUE(waitUntil([dialog] { return dialog->isActiveWindow(); }));
    clickPointer(table->viewport(), table->visualItemRect(table->item(0, 0)).center());
    QTest::keyClick(dialog->windowHandle(), '5');
    QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    clickPointer(ok, ok->rect().center());
    ASSERT_TRUE(waitForSteps(1));
    // Waits for idle twice, to give a second, unwanted notice the time to arrive before the count.
    waitForIdle();
    waitForIdle();
    EXPECT_EQ(page.takeTexts("notifyChartUpdate").size(), 1);

    // Has to exist before the click, or the progress bar could come and go unseen.
    const BatchFeedback feedback;
    ASSERT_TRUE(page.clickWithMouse(".card[data-id='1003'] .all"));
    // Three charts change but only one step is added, so a single undo takes back the whole batch.
    ASSERT_TRUE(waitForSteps(2));
    ASSERT_TRUE(waitUntil([&] { return feedback.shown.size() >= 2; }));
    EXPECT_EQ(feedback.shown, QStringList({"progress bar", "Successfully beautified 3 charts"}));
    // Goes through the shapes as they were: clustered columns must have a new look and charts of
    // other types their old one. Shapes without a chart are passed over.
    for (const Shape &old : before.shapes) {
        if (old.chart) {
            const bool restyled = document.shape(old.id)->chart->look != old.chart->look;
            EXPECT_EQ(restyled, old.chart->type == charts::ClusteredColumn) << qPrintable(old.chart->title);
        }
    }
}

TEST_F(WindowPanes, TheTaskPaneHearsOfAChartThatTheDialogInserts)
{
    const WebPage page(openTaskPane());
    ASSERT_TRUE(page.waitUntil("document.querySelector('.card')"));
    page.listen("onChartTypeChanged");

    // The dialog inserts a preset by itself.
    const QPointer dialog = openInsertChart(host);
    const ChartGallery gallery(dialog);
    // Waits for the very id that is clicked next, as the gallery may fill after the dialog has
    // opened.
    ASSERT_TRUE(waitUntil([&] { return gallery.ids().contains("0"); }));
    gallery.click("0");
    ASSERT_TRUE(waitUntil([&] { return !dialog; }));
    EXPECT_TRUE(page.waitUntil("testHeard.onChartTypeChanged.length"));
}

TEST_F(WindowPanes, TheQuickHelpPageRestylesTheChartThatWasClicked)
{
    // Refers to the copy, not to the document, so it still holds the old look after the restyling.
    const Shape &lines = before.shapes[1];
    clickShape(lines);

    ASSERT_TRUE(WebPage(openPopup("KxQelOnlineChartQhbCommand")).clickWithMouse(".card .use"));
    ASSERT_TRUE(waitForSteps(1));
    // An equal number of shapes shows that the chart was restyled and no new one inserted.
    EXPECT_EQ(document.currentPage().shapes.size(), before.shapes.size());
    EXPECT_NE(document.shape(lines.id)->chart->look, lines.chart->look);
}

TEST_F(WindowPanes, TheQuickDropDownLeadsToTheDialog)
{
    const QPointer popup = openPopup("QuickInsert#Line");
    ASSERT_TRUE(WebPage(popup).clickWithMouse(".more"));
    // Both must hold at the same moment: the drop-down is gone and the dialog is there.
    EXPECT_TRUE(waitUntil([&] { return !popup && host.window()->findChild<QWidget *>("InsertChartDialog"); }));
}

TEST_F(WindowPanes, TheQuickDropDownInsertsAndKeepsItsPageUntilMemoryIsReleased)
{
    QPointer popup = openPopup("QuickInsert#Pie");
    // Follows the page's widget on its own, as it is expected to outlive this popup.
    const QPointer view = popup->findChild<dizaver::KxCommonWebWidget *>();
    ASSERT_TRUE(WebPage(popup).clickWithMouse(".card:not(.preset) .use"));
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(document.currentPage().shapes.size(), before.shapes.size() + 1);
    EXPECT_EQ(charts::familyOf(document.selectedShape()->chart->type), charts::Family::Pie);
    ASSERT_TRUE(waitUntil([&] { return !popup; }));

    popup = openPopup("QuickInsert#Bar");
    // Another button's drop-down takes over the same widget, so the page has moved to a new parent
    // instead of being loaded again.
    ASSERT_TRUE(view && popup->isAncestorOf(view));
    // The page has to be fitted to its new popup: the popup's size less its margins.
    EXPECT_EQ(view->size(), popup->size().shrunkBy(static_cast<KPopupWidget *>(popup.data())->totalMargins()));
    popup->close();
    ASSERT_TRUE(waitUntil([&] { return !popup; }));
    // Closing the popup does not release the page; this action does.
    host.window()->findChild<QAction *>("ReleaseMemory")->trigger();
    EXPECT_TRUE(waitUntil([&] { return !view; }));
    EXPECT_EQ(livePages(), loadedPagesIn(host.window()->findChild<QWidget *>("taskPane")))
        << "only the task pane, which an insert opens, may have one";
}

TEST_F(WindowPanes, TheQuickDropDownReleasesItsPageAfterTheBackgroundInterval)
{
    // Set before the drop-down is opened, so that it applies to the page loaded below.
    Environment::setSetting("plugins/webwidget/backroundinterval", 1);
    waitForIdle();
    EXPECT_EQ(livePages(), 0) << "nothing loads a page before the user asks for one";

    QWidget *popup = openPopup("QuickInsert#Line");
    const QPointer view = popup->findChild<dizaver::KxCommonWebWidget *>();
    ASSERT_TRUE(WebPage(popup).waitUntil("document.querySelector('.card')"));
    EXPECT_EQ(livePages(), 1);

    // The popup may be gone before the key comes up.
    QTest::keyPress(popup->windowHandle(), Qt::Key_Escape);
    // Nothing triggers the release action here, so the page has to go by itself once the popup is
    // closed.
    EXPECT_TRUE(waitUntil([&] { return !view; }));
    EXPECT_EQ(livePages(), 0);
}

} // namespace
