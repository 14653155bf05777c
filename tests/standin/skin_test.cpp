/*
 * Covers switching between dark and light, adding theme packages, resolving theme values, and two
 * widgets, a scroll bar and a waiting animation. The skin belongs to the application object, so
 * the skin tests reach the shared instance through skin() and set up a TestHost first. Theme files
 * are written to the host's data folder or read from the installed themes.
 */
#include "dizaver/kdrawhelper.h"
#include "dizaver/klitescrollbar.h"
#include "hullkit/kappskin.h"
#include "hullkit/kskeletonwaitingwidget.h"
#include "hullkit/kxapplication.h"
#include "services/host/theme.h"
#include "support/testhost.h"

#include <QAbstractAnimation>
#include <QDirIterator>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

KAppSkin *skin()
{
    return KxApplication::instance()->skin();
}

TEST(Skin, StartsAsSetAndTakesPaletteAndIconsAlongWhenSwitched)
{
    TestHost host({.settings = {{"common/skin", "dark"}}});
    // The same icon object is read before and after the switch, so its colour has to be looked up
    // when a pixmap is made, not when it is bound.
    const QIcon icon = KDrawHelper::bindIconStyleColor(KDrawHelper::loadIcon("close_qn"), "Default_IconColor");
    const auto iconLightness = [&] { return icon.pixmap(64).toImage().pixelColor(32, 32).lightness(); };
    const auto windowLightness = [] { return QApplication::palette().color(QPalette::Window).lightness(); };
    EXPECT_TRUE(isDarkSkin());
    EXPECT_GT(iconLightness(), windowLightness());

    const QSignalSpy changes(skin(), &KAppSkin::skinChanged);
    skin()->setDark(false);
    // Setting the same value again must not emit a second signal.
    skin()->setDark(false);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_FALSE(isDarkSkin());
    EXPECT_LT(iconLightness(), windowLightness());
    EXPECT_LT(iconLightness(), 128);
}

TEST(Skin, APackageAddsItsClassesUnlessItIsUnreadable)
{
    TestHost host;
    QFile file(host.dataDir() + "/theme.json");
    const auto write = [&](const QByteArray &text) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
    };
    write("{");
    EXPECT_FALSE(skin()->addSubPackage("extra", host.dataDir(), "theme.json"));

    // A and B extend each other, so a lookup has to stop at the loop. A's colour comes from B and
    // is then resolved through the token; "missing" is in neither class, so the default 5 comes
    // back.
    write(R"({"A": {"extends": "B"}, "B": {"extends": "A", "color": "@theme-common-01"}})");
    EXPECT_TRUE(skin()->addSubPackage("extra", host.dataDir(), "theme.json"));
    EXPECT_EQ(KDrawHelper::getColorFromTheme("A", "color"), QColor("#2f6fed"));
    EXPECT_EQ(KDrawHelper::getHintFromTheme("A", "missing", 5), 5);
}

TEST(Skin, EveryTokenThatAThemeRefersToExists)
{
    TestHost host;
    registerThemeSkinPackage();
    const QString addInTheme = QCoreApplication::applicationDirPath() + "/../plugins/plotbay/mui/default/theme";
    for (const QString &folder : {QString(":/suite/theme"), addInTheme}) {
        QDirIterator files(folder, QDir::Files);
        // An empty folder would otherwise pass without checking anything.
        ASSERT_TRUE(files.hasNext());
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QJsonObject theme = QJsonDocument::fromJson(file.readAll()).object();
            for (const QString &themeClass : theme.keys()) {
                for (const QString &property : theme[themeClass].toObject().keys())
                    EXPECT_TRUE(skin()->value(themeClass, property).isValid())
                        << qPrintable(themeClass + ' ' + property);
            }
        }
    }
}

TEST(LiteScrollBar, ItsSliderCanBeDraggedToTheEndFromBesideTheSlimTrack)
{
    TestHost host;
    KLiteScrollBar bar;
    bar.setSubLineVisible(false);
    bar.setAddLineVisible(false);
    bar.setThickness(16);
    // Margins of 5 on both sides leave a slider 6 pixels wide in a bar of 16, so the press at x 1
    // lands beside it and must still take hold of it.
    bar.setSliderContentsMargins({5, 0, 5, 12});
    bar.setRange(0, 1000);
    bar.resize(bar.sizeHint().width(), 300);
    EXPECT_EQ(bar.width(), 16);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    QTest::mousePress(bar.windowHandle(), Qt::LeftButton, {}, {1, 2});
    // A drag of 268 pixels has to reach the maximum in a bar of 300, because the slider's own
    // length and the bottom margin shorten its travel.
    QTest::mouseMove(bar.windowHandle(), {1, 270});
    EXPECT_EQ(bar.value(), 1000);
}

TEST(Skeleton, RestsWhileItsWindowIsHidden)
{
    QWidget window;
    // The animation is found as a descendant object, so the widget has to keep it in its object
    // tree.
    const auto *pulse = (new KSkeletonWaitingWidget(&window, "plotbay"))->findChild<QAbstractAnimation *>();
    EXPECT_EQ(pulse->state(), QAbstractAnimation::Stopped);
    window.show();
    EXPECT_EQ(pulse->state(), QAbstractAnimation::Running);
    window.hide();
    EXPECT_EQ(pulse->state(), QAbstractAnimation::Stopped);
}

} // namespace
