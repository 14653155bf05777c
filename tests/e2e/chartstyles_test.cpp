/*
 * Drives the drop-down of online chart styles through real clicks, from the ribbon in one app and
 * from the quick bar in two others. Each test starts its own host. Those that fail or count
 * requests also put a TestServer in front of the host's store, by pointing a domain setting at it
 * and forwarding to the store what is not scripted. openOnlineStyles and clickStyle do the
 * clicking, and the tests then check the document, the telemetry, the pane request or the request
 * counts.
 */
#include "dizaver/kliteclickablelabel.h"
#include "dizaver/klitetoastwidget.h"
#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerymodelabstractitem.h"
#include "hullkit/kgalleryview.h"
#include "standin/host/document/document.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/testserver.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace {

constexpr char RibbonButton[] = "MoreChartStyles";
constexpr char QuickBarButton[] = "QuickBar_ChangeChartStyles";

/// Clicks the button and returns the online gallery of its drop-down, once it is on show and the style at @p index
/// can be clicked.
KGalleryView *openOnlineStyles(TestHost &host, const char *buttonName, int index = 0)
{
    QWidget *button = nullptr;
    if (!waitUntil([&] {
            button = host.window()->findChild<QWidget *>(buttonName);
            return button && button->isVisible() && button->isEnabled();
        }))
        return nullptr;
    clickPointer(button, button->rect().center());

    KGalleryView *online = nullptr;
    // The popup is looked up afresh on each try, as it may not be open yet and its list fills only
    // when the store has answered. The item count is tested before the element is fetched, so the
    // index is in range by then.
    const auto isReady = [&] {
        const QWidget *popup = QApplication::activePopupWidget();
        for (KGalleryView *view : popup ? popup->findChildren<KGalleryView *>() : QList<KGalleryView *>()) {
            if (view->inherits("KTilboGalleryView") && view->isVisible() && view->itemCount() > index
                && view->model()->element(index)->isClickable())
                online = view;
        }
        return online != nullptr;
    };
    return waitUntil(isReady) ? online : nullptr;
}

void clickStyle(KGalleryView *view, int index)
{
    clickPointer(view, view->element(index)->geometry().center());
}

// One app with its button, and the names expected in its telemetry and pane request.
struct Place
{
    const char *app;
    const char *button;
    const char *pageName;
    /// Where the store's chart pane opens from "More".
    const char *firstEntry;
};

class ChartStyles : public testing::TestWithParam<Place>
{
};

} // namespace

TEST_P(ChartStyles, AFailedDownloadIsExplainedAndTheNextTryRestylesTheChart)
{
    TestServer server;
    TestHost host(
        {.app = GetParam().app, .user = "ann", .store = true, .settings = {{"domains/tilboapiorv", server.url()}}});
    // The setting above sends the host to this server, so it must pass requests on to the real
    // store for anything but the scripted download to work.
    server.forwardTo(host.storeUrl());
    standin::Document &document = host.document();
    const standin::Content before = document.content();
    const auto popupCloses = [] { return waitUntil([] { return !QApplication::activePopupWidget(); }); };

    // Only the download fails. The list still arrives, so there is a style to click.
    server.script("/download/*", TestServer::Reply::status(500));
    KGalleryView *view = openOnlineStyles(host, GetParam().button);
    ASSERT_TRUE(view);
    clickStyle(view, 0);
    ASSERT_TRUE(popupCloses());
    // Widgets released with deleteLater are destroyed here, so a toast that belonged to the closed
    // drop-down would be gone before the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(std::ranges::any_of(QApplication::topLevelWidgets(), [](QWidget *widget) {
        return qobject_cast<KLiteToastWidget *>(widget) && widget->isVisible();
    })) << "the toast outlasts the drop-down";
    EXPECT_EQ(document.content(), before);

    // The same style again: the quick bar keeps its list, and a style whose download failed takes the next click.
    server.unscript("/download/*");
    view = openOnlineStyles(host, GetParam().button);
    ASSERT_TRUE(view);
    clickStyle(view, 0);
    ASSERT_TRUE(popupCloses());
    EXPECT_FALSE(document.selectedShape()->onlineStylePath.isEmpty());
    // The last event is taken because the failed first try may have left events of the same name.
    const TestHost::Event use = host.events("tilbo_beautify_click").last();
    EXPECT_EQ(use.fields["act"], "use");
    EXPECT_EQ(use.fields["page_name"], GetParam().pageName);

    // A single undo must bring back the content from before both tries, so the failed one may
    // leave no step of its own.
    document.undo();
    EXPECT_EQ(document.content(), before);
}

TEST_P(ChartStyles, MoreOpensTheStoresChartPaneWhereTheDropDownIs)
{
    TestHost host({.app = GetParam().app, .user = "ann", .store = true});
    ASSERT_TRUE(openOnlineStyles(host, GetParam().button));
    const QList<KLiteClickableLabel *> links = QApplication::activePopupWidget()->findChildren<KLiteClickableLabel *>();
    // The link is found by its visible text, which ties the test to the English label.
    const auto more = std::ranges::find(links, QString("More"), &KLiteClickableLabel::text);
    ASSERT_NE(more, links.end());
    clickPointer(*more, (*more)->rect().center());

    EXPECT_TRUE(waitUntil([] { return !QApplication::activePopupWidget(); }));
    const standin::MainWindow::PaneRequest &pane = host.window()->lastPaneRequest();
    EXPECT_EQ(pane.id, "TpTilboChartProcess");
    // The second entry is built from the first: "restab" gives "restab_chart", and "basic_float"
    // gives "basic_float_chart".
    const QString entry = GetParam().firstEntry;
    EXPECT_EQ(pane.params["first_entry"], entry);
    EXPECT_EQ(pane.params["second_entry"], entry + "_chart");
    EXPECT_TRUE(host.window()->findChild<QWidget *>("taskPane")->isVisible());
}

TEST(QuickBarStyles, OpeningTwiceOnOneChartAsksTheStoreOnce)
{
    TestServer server;
    TestHost host({.app = "orv", .user = "ann", .store = true, .settings = {{"domains/tilboapiorv", server.url()}}});
    server.forwardTo(host.storeUrl());
    // The popup must be gone before the next round, or openOnlineStyles would find the old gallery
    // and the second opening would prove nothing.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(openOnlineStyles(host, QuickBarButton));
        QApplication::activePopupWidget()->close();
        ASSERT_TRUE(waitUntil([] { return !QApplication::activePopupWidget(); }));
    }
    EXPECT_EQ(server.count("/proxy/client/api/v1/ai/content_rule/info"), 1);
    EXPECT_EQ(server.count("/deliver/meta/v1/rec"), 1);
}

// The app's name becomes the test's suffix, so each app can stand here only once.
INSTANTIATE_TEST_SUITE_P(Places, ChartStyles,
                         testing::Values(Place{"qel", RibbonButton, "chart_dropdown_page", "restab"},
                                         Place{"orv", QuickBarButton, "chart_basicfloat_page", "basic_float"},
                                         Place{"vyx", QuickBarButton, "chart_basicfloat_page", "basic_float"}),
                         [](const auto &info) { return std::string(info.param.app); });
