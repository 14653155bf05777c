/*
 * Drives web-page popups and the holder widget that embeds content in a host, using a scripted
 * local server, a test host and real Qt windows. The parameterised tests run against both popup
 * classes through their shared base pointer: the fixture serves a page, builds the popup for an
 * anchor in a dialog, and open() shows it in a controlled cursor and activation state. The page is
 * then driven by script calls whose effects are read back from the popup, the host account and a
 * fake browser. The holder tests need no page and check sizing and survival across popups.
 */
#include "hullkit/kpopupwidget.h"
#include "hullkit/kxonlinewidget.h"
#include "support/fakebrowser.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "support/webpage.h"
#include "widgets/web/ktilbocommonindependwidget.h"
#include "widgets/web/ktilbopopupwebwidget.h"
#include "widgets/web/ktilbopopupwebwidgetlegacy.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

namespace {

/// The parameter says whether the popup is of the older generation.
class PopupWeb : public testing::TestWithParam<bool>
{
protected:
    PopupWeb()
    {
        // The reply is scripted before any popup exists, so a load started during construction
        // already finds it.
        TestServer::Reply page = TestServer::Reply::ok("<p>popup</p>");
        page.headers["Content-Type"] = "text/html";
        server.script("/page", page);

        dialog.setGeometry(100, 100, 500, 400);
        anchor->setGeometry(400, 10, 20, 20);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (GetParam()) {
            popup = new KTilboPopupWebWidgetLegacy(&dialog, server.url("/page"), "test");
        } else {
            popup = new KTilboPopupWebWidget(&dialog);
            popup->init(server.url("/page"), "test");
        }
        popup->setWindowSize({200, 100});
    }

    // The ASSERT here leaves only open(), so a calling test carries on after a failed show.
    void open()
    {
        QApplication::setActiveWindow(&dialog);
        QCursor::setPos(anchor->mapToGlobal(QPoint(5, 5)));
        popup->showPopup(anchor, {-350, 10});
        ASSERT_TRUE(popup->isVisible());
        // The offscreen platform activates whatever is shown, which a window manager does not do to this popup.
        QCursor::setPos(popup->geometry().center());
        drainEvents();
        // The anchor's window must be active again, because hidePopup() closes the popup at once
        // when it is not.
        QApplication::setActiveWindow(&dialog);
    }

    TestServer server;
    // Reads server.url() while being initialised, so server must stay declared above it.
    TestHost host{{.user = "ann", .settings = {{"domains/test", server.url()}}}};
    QDialog dialog;
    QWidget *anchor = new QWidget(&dialog);
    KTilboPopupWebBase *popup;
};

TEST_P(PopupWeb, HangsBelowItsAnchorUntilTheMouseHasLeftBoth)
{
    open();
    // The offset counts from the anchor's bottom-left corner: its height of 20 plus the requested
    // 10 gives 30.
    EXPECT_EQ(popup->pos(), anchor->mapToGlobal(QPoint(-350, 30)));

    // QRect::bottomRight() is the last pixel inside, so 10 further still counts as over the popup,
    // while 11 does not.
    for (const QPoint &place : {anchor->mapToGlobal(QPoint(5, 5)), popup->geometry().bottomRight() + QPoint(10, 10)}) {
        QCursor::setPos(place);
        popup->hidePopup();
        EXPECT_TRUE(popup->isVisible());
    }
    // No new hidePopup() follows this move; the popup has to close by itself after the refused
    // requests.
    QCursor::setPos(popup->geometry().bottomRight() + QPoint(11, 11));
    EXPECT_TRUE(waitUntil([&] { return !popup->isVisible(); }));
}

TEST_P(PopupWeb, AnAnchorInAnInactiveWindowNeitherOpensNorHoldsIt)
{
    open();
    QCursor::setPos(anchor->mapToGlobal(QPoint(5, 5)));
    QApplication::setActiveWindow(host.window());
    popup->hidePopup();
    EXPECT_FALSE(popup->isVisible());

    // The host's window is still the active one, so this anchor is refused; the next call covers a
    // null anchor.
    popup->showPopup(anchor, {});
    popup->showPopup(nullptr, {});
    EXPECT_FALSE(popup->isVisible());
}

TEST_P(PopupWeb, ItsPageHearsOfEachShowingAndSteersIt)
{
    const WebPage page(popup);
    // Listening must start before open(), which triggers the notification.
    page.listen("notifyDisplay");
    open();
    EXPECT_EQ(page.nextText("notifyDisplay"), "");

    const QSignalSpy actions(popup, &KTilboPopupWebBase::actionTriggered);
    page.call("triggerAction", {{"action", "goto_recent"}});
    // A missing action still emits the signal, with an empty string.
    page.call("triggerAction");
    EXPECT_EQ(actions, (QList<QVariantList>{{"goto_recent"}, {""}}));
    EXPECT_EQ(page.call("getFeatureConfig")["result"].toMap(), (QVariantMap{{"enable_recent", true}}));

    page.call("setWindowSize", {{"width", 300}, {"height", 150}});
    EXPECT_EQ(popup->size(), QSize(300, 150));
    // The corner pixel is cut away but the middle of the right edge is kept. Both lie outside the
    // earlier 200 by 100 size, so the mask must have followed the resize.
    EXPECT_FALSE(popup->mask().contains(QPoint(299, 149)));
    EXPECT_TRUE(popup->mask().contains(QPoint(299, 75)));

    page.call("common.account.logout");
    EXPECT_FALSE(host.account()->isSignedIn());

    FakeBrowser browser;
    page.run(WebPage::callScript("openTilboResourceShop", {{"url", "https://shop.example/"}}));
    EXPECT_TRUE(waitUntil([&] { return !browser.opened().isEmpty(); }));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(PopupHolder, FixesItsContentsSizeUnlessTheContentSizesItself)
{
    TestHost host;
    for (const bool selfSizing : {false, true}) {
        KxOnlineWidget place;
        auto *holder = new KTilboCommonIndependWidget(&place);
        auto *content = new QWidget;
        holder->setContentWidget(content);
        content->setProperty("handleUpdateSize", selfSizing);
        content->setFixedSize(120, 80);
        holder->onUpdateWidgetSize();
        EXPECT_EQ(holder->minimumSize(), selfSizing ? QSize(0, 0) : QSize(120, 80)) << selfSizing;
        EXPECT_EQ(place.maximumSize(), selfSizing ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : QSize(120, 80));
    }
}

TEST(PopupHolder, OutlivesItsPopupAndMovesToTheNext)
{
    TestHost host;
    auto first = std::make_unique<KPopupWidget>();
    auto *holder = new KTilboCommonIndependWidget(first.get());
    auto *content = new QWidget;
    content->setProperty("NoActivateOnSetParent", true);
    holder->setContentWidget(content);
    const QSignalSpy hides(holder, &KTilboCommonIndependWidget::popupHide);
    // A direct connection runs the slot during the popup's destruction, letting the holder detach
    // before QWidget deletes its children.
    QObject::connect(first.get(), &KPopupWidget::aboutToDestory, holder, &KTilboCommonIndependWidget::onPopupQuit,
                     Qt::DirectConnection);
    first.reset();
    ASSERT_EQ(hides.size(), 1);
    EXPECT_FALSE(holder->isAttached());
    EXPECT_EQ(holder->parentWidget(), nullptr);
    EXPECT_FALSE(holder->isVisible());

    KPopupWidget next;
    next.show();
    holder->attachTo(&next);
    EXPECT_EQ(holder->parentWidget(), &next);
    EXPECT_FALSE(holder->isWindow());
    EXPECT_TRUE(holder->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // Qt hides a widget when its parent changes, so attachTo() must show it again; isVisible()
    // also needs next to be shown already.
    EXPECT_TRUE(holder->isVisible() && content->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Generations, PopupWeb, testing::Bool(),
                         [](const auto &info) { return info.param ? "Legacy" : "Current"; });

} // namespace
