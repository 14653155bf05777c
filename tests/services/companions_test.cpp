/*
 * Tests how companion libraries are found, how a module's version is read and how signing in
 * works. Libraries are taken away from the test host or put back while it runs, and the getters
 * are asked again each time. The sign-in test drives the real dialog with key strokes and watches
 * the callback, the listener and the account.
 */
#include "services/companions/companions.h"

#include "companions/iktilbocorelite.h"
#include "services/companions/modules.h"
#include "support/testhost.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

TEST(Companions, AMissingOneIsLoggedAndFoundOnceItIsBack)
{
    const TestHost host({.missing = {"ktilbocorelite", "ktilboresapply", "vesselkit"}});
    EXPECT_EQ(tilboAccount(), nullptr);
    EXPECT_EQ(tilboResApply(), nullptr);
    EXPECT_EQ(sreMonitorPost(), nullptr);
    for (const QString &line : QStringList{
             "[KTilboCoreLite] load dll failed , path not exist " + configuredModulePath("ktilbocorelite"),
             "[KTilboCoreLite] no plugin:[ktilbocorelite] configred",
             "[ktilboresapply] load dll failed , path not exist " + configuredModulePath("ktilboresapply"),
             "[KTilboResBaseLib] no plugin:[ktilboresapply] configred",
         })
        EXPECT_TRUE(host.log().contains(line)) << line.toStdString();

    const QString damaged = configuredModulePath("ktilboresapply");
    QDir().mkpath(QFileInfo(damaged).path());
    // This creates an empty file, so the path now exists and the failure moves on to the loading
    // itself, which logs an error number.
    ASSERT_TRUE(QFile(damaged).open(QIODevice::WriteOnly));
    EXPECT_EQ(tilboResApply(), nullptr);
    EXPECT_TRUE(host.log().contains(QRegularExpression(R"(load dll failed \d+, .+libktilboresapply\.so\n)")));

    // Earlier failures are not remembered: the same getters succeed once the libraries are back.
    host.install("ktilbocorelite");
    host.install("vesselkit");
    EXPECT_NE(tilboAccount(), nullptr);
    EXPECT_NE(sreMonitorPost(), nullptr);
}

TEST(Companions, AModuleReportsItsOwnVersionOrZeros)
{
    EXPECT_THAT(moduleFileVersion(addinAddress()).toStdString(), testing::MatchesRegex(R"([1-9][0-9]*(\.[0-9]+){3})"));
    EXPECT_EQ(moduleFileVersion(qVersion()), "0.0.0.0");
    EXPECT_EQ(moduleFileVersion(nullptr), "0.0.0.0");
}

TEST(LiteCore, SigningInTakesANameAndTellsTheListeners)
{
    const TestHost host;
    IKTilboAccount *account = tilboAccount();
    // A timer serves as a ready receiver: its start() slot makes it active, which shows that the
    // signal came.
    QTimer listener;
    account->connectLoginStatusChanged(&listener, SLOT(start()));
    bool signedIn = false;

    account->login({}, [&](bool result) { signedIn = result; });
    // A second request while the dialog is open adds no other dialog, and the first callback is
    // still answered later.
    account->login({}, {});
    const auto dialogs = host.window()->findChildren<QDialog *>("signInDialog");
    ASSERT_EQ(dialogs.size(), 1);
    auto *name = dialogs.first()->findChild<QLineEdit *>();
    // Return with an empty name signs nobody in and leaves the dialog usable for the next attempt.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(account->isLogin());

    QTest::keyClicks(name, "Ann; Lee");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(listener.isActive());
    EXPECT_EQ(account->userId(), "Ann; Lee");
    // A semicolon would end the cookie's value, so it is percent-encoded along with the space.
    EXPECT_EQ(account->cookie(), "plotbay_user=Ann%3B%20Lee");
}

} // namespace
