#include "dizaver/kxcommonwebwidget.h"
#include "hullkit/kpopupwidget.h"
#include "standin/app/canvas/documentview.h"
#include "standin/app/mainwindow.h"
#include "standin/host/document/document.h"
#include "support/insertchart.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/wait.h"
#include "support/webpage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTableWidget>

#include <gmock/gmock.h>

using namespace standin;

namespace {

/// The store's pages in their places in the window, reached with the mouse.
class WindowPanes : public testing::Test
{
protected:
    QWidget *openPopup(const QString &buttonName)
    {
        clickNamed(host.window(), buttonName);
        auto *popup = qobject_cast<KPopupWidget *>(QApplication::activePopupWidget());
        if (!popup)
            throw std::runtime_error("no popup opened");
        return popup;
    }

    [[nodiscard]] bool waitForSteps(int count)
    {
        return waitUntil([&] { return document.undoStack().count() == count; });
    }

    TestHost host{{.user = "ann", .store = true}};
    Document &document = host.document();
    const Page before = document.currentPage();
};

TEST_F(WindowPanes, TheTaskPaneHearsOfNewDataOnceAndRestylesAllChartsOfTheType)
{
    clickNamed(host.window(), "TpChartFeature");
    const WebPage page(host.window()->findChild<QWidget *>("taskPane"));
    ASSERT_TRUE(page.waitUntil("document.querySelector('.card')"));
    waitForIdle();
    page.listen("notifyChartUpdate");

    clickNamed(host.window(), "EditChartData");
    auto *dialog = host.window()->findChild<QDialog *>("ChartDataDialog");
    dialog->findChild<QTableWidget *>()->item(0, 0)->setText("5");
    dialog->accept();
    waitForIdle();
    waitForIdle();
    EXPECT_EQ(page.takeTexts("notifyChartUpdate").size(), 1);

    ASSERT_TRUE(page.click(".card[data-id='1003'] .all"));
    ASSERT_TRUE(waitForSteps(2));
    for (const Shape &old : before.shapes) {
        if (old.chart) {
            const bool restyled = document.shape(old.id)->chart->look != old.chart->look;
            EXPECT_EQ(restyled, old.chart->type == charts::ClusteredColumn) << qPrintable(old.chart->title);
        }
    }
}

TEST_F(WindowPanes, TheQuickHelpPageRestylesTheChartThatWasClicked)
{
    const Shape &lines = before.shapes[1];
    DocumentView *view = host.window()->documentView();
    clickPointer(view->viewport(), view->mapFromPage(lines.geometry).center());
    waitForIdle();

    ASSERT_TRUE(WebPage(openPopup("KxQelOnlineChartQhbCommand")).click(".card .use"));
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(document.currentPage().shapes.size(), before.shapes.size());
    EXPECT_NE(document.shape(lines.id)->chart->look, lines.chart->look);
}

TEST_F(WindowPanes, TheQuickDropDownInsertsAndKeepsItsPageUntilMemoryIsReleased)
{
    QPointer popup = openPopup("QuickInsert#Pie");
    const QPointer view = popup->findChild<dizaver::KxCommonWebWidget *>();
    ASSERT_TRUE(WebPage(popup).click(".card:not(.preset) .use"));
    ASSERT_TRUE(waitForSteps(1));
    EXPECT_EQ(document.currentPage().shapes.size(), before.shapes.size() + 1);
    EXPECT_EQ(charts::familyOf(document.selectedShape()->chart->type), charts::Family::Pie);
    ASSERT_TRUE(waitUntil([&] { return !popup; }));

    popup = openPopup("QuickInsert#Bar");
    ASSERT_TRUE(view && popup->isAncestorOf(view));
    EXPECT_EQ(view->size(), popup->size().shrunkBy(static_cast<KPopupWidget *>(popup.data())->totalMargins()));
    popup->close();
    ASSERT_TRUE(waitUntil([&] { return !popup; }));
    host.window()->findChild<QAction *>("ReleaseMemory")->trigger();
    EXPECT_TRUE(waitUntil([&] { return !view; }));
}

} // namespace
