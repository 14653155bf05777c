/*
 * Checks the account area in its current and legacy forms, and the avatar on its own: what they
 * show as the user signs in and out, how hovering opens the web panel, and when the picture is
 * read again. The host is created first, then a Bar shows the area in an active window, where its
 * parts are found by object name. Account changes go through the host, and the area is looked at
 * right afterwards.
 */
#include "dizaver/kcloudsvrproxy.h"
#include "hullkit/kxapplication.h"
#include "services/paths/pageaddresses.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/webpage.h"
#include "widgets/account/ktilbouseravatar.h"
#include "widgets/account/ktilbouserinfowidget.h"
#include "widgets/account/ktilbouserinfowidgetlegacy.h"
#include "widgets/web/ktilbopopupwebbase.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

namespace {

/// A window with an account area in its top-right corner.
template<typename Area>
struct Bar : QWidget
{
    Bar()
    {
        setGeometry(50, 50, 600, 400);
        // The panel positions expected in the hover test follow from this width of 100 and height
        // of 30.
        area.setGeometry(480, 0, 100, 30);
        area.setPanelUrl(webPageUrl(KxOnlineChartPage::AccountPanel));
        show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        drainEvents();
    }

    QWidget *part(const char *name) const { return findChild<QWidget *>(name); }

    // Both a child and a member. It is destroyed before the window's base class deletes its
    // children, so it is not deleted twice.
    Area area{this};
};

TEST(AccountArea, TheCurrentOneInvitesToSignInAndThenHides)
{
    TestHost host;
    Bar<KTilboUserInfoWidget> bar;
    bar.area.setLoginParams({{"from", "header"}});
    clickPointer(bar.part("login"), {10, 10});
    EXPECT_THAT(host.log().toStdString(), testing::HasSubstr(R"("from":"header")"));

    host.account()->signIn("ann");
    // Signed in, the current area has nothing left to offer and disappears as a whole.
    EXPECT_FALSE(bar.area.isVisible());
    host.account()->signOut();
    EXPECT_TRUE(bar.part("login")->isVisible());
}

TEST(AccountArea, OnlyTheCurrentOneObeysAHiddenEntry)
{
    TestHost host({.settings = {{"common/hideLoginEntry", true}}});
    // Each bar is a temporary that lives just long enough to be asked.
    EXPECT_FALSE(Bar<KTilboUserInfoWidget>().area.isVisible());
    EXPECT_TRUE(Bar<KTilboUserInfoWidgetLegacy>().area.isVisible());
}

TEST(AccountArea, StaysOnItsLoginPageWithoutTheLiteCore)
{
    TestHost host({.user = "ann", .missing = {"ktilbocorelite"}});
    Bar<KTilboUserInfoWidget> bar;
    clickPointer(bar.part("login"), {10, 10});
    // The user is signed in, yet without the library the area keeps offering the login, even after
    // a click.
    EXPECT_TRUE(bar.part("login")->isVisible());
}

TEST(AccountArea, HoveringOverTheAvatarOpensOnePanelWhoseActionsComeOut)
{
    TestHost host({.user = "ann", .store = true});
    Bar<KTilboUserInfoWidgetLegacy> bar;
    QWidget *avatar = bar.part("avatar");
    ASSERT_TRUE(avatar->isVisible());

    // Parks the cursor in the far corner and sends the enter event by hand. The cursor is then
    // over neither avatar nor panel, so a following leave event closes the panel.
    const auto hover = [&] {
        QCursor::setPos(bar.mapToGlobal(QPoint(5, 390)));
        drainEvents();
        QApplication::setActiveWindow(&bar);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(avatar, &enter);
    };
    hover();
    auto *panel = bar.findChild<KTilboPopupWebBase *>();
    ASSERT_TRUE(panel && panel->isVisible());
    // A panel 500 wide starting 400 to the left ends 100 to the right of the avatar's left edge,
    // which is the area's width.
    EXPECT_EQ(panel->geometry(), QRect(avatar->mapToGlobal(QPoint(-400, 30)), QSize(500, 207)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(avatar, &leave);
    EXPECT_FALSE(panel->isVisible());

    QApplication::setLayoutDirection(Qt::RightToLeft);
    hover();
    EXPECT_EQ(panel->pos(), avatar->mapToGlobal(QPoint(-80, 30)));
    // With the cursor inside the panel, leaving the avatar must not close it, or its buttons could
    // not be reached.
    QCursor::setPos(panel->geometry().center());
    QCoreApplication::sendEvent(avatar, &leave);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(bar.findChildren<KTilboPopupWebBase *>().size(), 1);

    const QSignalSpy actions(&bar.area, &KTilboUserInfoBase::actionTriggered);
    const WebPage page(panel);
    ASSERT_TRUE(page.click(".shortcut[value=goto_recent]"));
    ASSERT_TRUE(waitUntil([&] { return !actions.isEmpty(); }));
    EXPECT_EQ(actions.first().first(), "goto_recent");

    ASSERT_TRUE(page.click(".sign-out"));
    EXPECT_TRUE(waitUntil([&] { return bar.part("login")->isVisible(); }));
}

TEST(UserAvatar, ShowsTheAccountsPictureOnceItIsOnDisk)
{
    TestHost host({.user = "ann", .store = true});
    KTilboUserAvatar avatar;
    avatar.resize(60, 30);
    // A leading colon marks a built-in resource; the path changes to a real file once the download
    // is done.
    EXPECT_EQ(KTilboUserAvatar::userPicturePath(), ":/icons/avatar_default.svg");
    ASSERT_TRUE(waitUntil([] { return !KTilboUserAvatar::userPicturePath().startsWith(':'); }));
    drainEvents();

    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(KTilboUserAvatar::userPicturePath()));
    const auto colorAt = [&](int x, int y) { return avatar.grab().toImage().pixelColor(x, y); };
    KCloudSvrProxy *cloud = KxApplication::instance()->cloudSvrProxy();
    emit cloud->eventNotify("ThumbnailChange");
    // Event names are case-sensitive: the capitalised one is ignored and the old picture stays.
    EXPECT_NE(colorAt(4, 15), Qt::red);
    emit cloud->eventNotify("thumbnailChange");
    EXPECT_EQ(colorAt(4, 15), Qt::red);

    const QColor corner = colorAt(1, 1);
    EXPECT_NE(corner, Qt::red);
    avatar.setDown(true);
    // Pressing darkens 255 to 204, a fifth less, but only within the picture; the corner outside
    // it keeps its colour.
    EXPECT_EQ(colorAt(4, 15), QColor(204, 0, 0));
    EXPECT_EQ(colorAt(1, 1), corner);

    QImage green = red;
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(KTilboUserAvatar::userPicturePath()));
    host.account()->updateProfile();
    // Still pressed, hence 204 here too. A profile update rereads the file just as the event does.
    EXPECT_EQ(colorAt(4, 15), QColor(0, 204, 0));

    host.account()->signOut();
    // Pure red and green contain no blue, so any blue means that the account's picture is gone.
    EXPECT_GT(colorAt(4, 15).blue(), 0);
}

} // namespace
