#include "hullkit/kappskin.h"
#include "hullkit/kxapplication.h"
#include "services/host/theme.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "widgets/controls/ktilbobusyindicator.h"
#include "widgets/controls/ktilbolinkedlabel.h"
#include "widgets/controls/ktilbolitebutton.h"
#include "widgets/controls/ktilbostackedlayout.h"
#include "widgets/controls/ktilbostylemanager.h"
#include "widgets/controls/kxliteradiogroup.h"
#include "widgets/controls/layouthelpers.h"

#include <QAbstractEventDispatcher>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

class RadioGroup : public testing::Test
{
protected:
    RadioGroup()
    {
        group.setObjectName("filter");
        items = {group.addItem("All", 0), group.addItem("Vip", 3, "vip"), group.addItem("Free", 1)};
        group.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&group));
    }

    void click(int index) { clickPointer(items[index], items[index]->rect().center()); }

    /// Which items are checked, then the indexes announced since the last call: "010 1".
    QString takeState()
    {
        QString state;
        for (const KxLiteRadioItem *item : items)
            state += item->isChecked() ? '1' : '0';
        while (!changes.isEmpty())
            state += ' ' + changes.takeFirst().first().toString();
        return state;
    }

    TestHost host;
    KxLiteRadioGroup group;
    QList<KxLiteRadioItem *> items;
    QSignalSpy changes{&group, &KxLiteRadioGroup::currentIndexChanged};
};

TEST_F(RadioGroup, AClickSelectsAnotherItemOnlyAndNotOneWithAMenu)
{
    click(1);
    EXPECT_EQ(takeState(), "010 1");
    EXPECT_EQ(group.currentItem()->data(), 3);
    EXPECT_EQ(group.currentItem()->property("vantorName"), "vn_filter_vip");
    EXPECT_FALSE(items[0]->property("vantorName").isValid());
    click(1);
    EXPECT_EQ(takeState(), "010");
    click(2);
    EXPECT_EQ(takeState(), "001 2");

    QMenu menu;
    items[0]->setMenu(&menu);
    click(0);
    EXPECT_EQ(takeState(), "001");
}

TEST_F(RadioGroup, EveryIndexIsAnnouncedButThatOfAnUncheckableItem)
{
    group.setCurrentIndex(1);
    group.setCurrentIndex(1);
    EXPECT_EQ(takeState(), "010 1 1");

    items[2]->setCheckable(false);
    group.setCurrentIndex(2);
    EXPECT_EQ(takeState(), "010");

    group.setCurrentIndex(5);
    EXPECT_EQ(takeState(), "000 5");
    EXPECT_EQ(group.currentItem(), nullptr);
    EXPECT_EQ(group.property("text"), "Vip");
}

TEST(LiteButton, PaintsTheTokensOfItsStateWithHoverBeforePressed)
{
    TestHost host;
    QWidget window;
    window.resize(200, 100);
    KTilboLiteButton button(&window);
    button.setText("Sign in");
    button.resize(100, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto look = [&] { return window.grab(button.geometry()).toImage(); };
    const auto background = [&] { return look().pixelColor(4, 15); };

    movePointer(&window, {150, 80});
    const QImage resting = look();
    movePointer(&button, {50, 15});
    EXPECT_TRUE(look() == resting);
    button.setUnderlineMode(KTilboLiteButton::UnderlineMode::WhileActive);
    EXPECT_FALSE(look() == resting);

    button.setBackgroundThemeColors("theme-common-01", "", "text-03");
    button.setDown(true);
    EXPECT_EQ(background(), window.palette().color(QPalette::Window));
    movePointer(&window, {150, 80});
    EXPECT_EQ(background(), commonPaletteColor("text-03"));
    button.setDown(false);
    EXPECT_EQ(background(), commonPaletteColor("theme-common-01"));
}

TEST(LinkedLabel, PutsTheLinkStyleWhereTheTextAsksForIt)
{
    EXPECT_TRUE(KTilboLinkedLabel("<style type='text/css'>%1</style><a>more</a>").text().contains("#417ff9"));
    EXPECT_EQ(KTilboLinkedLabel("no more").text(), "no more");
}

TEST(BusyIndicator, TurnsOnlyWhileShownAndComesRoundIn18Ticks)
{
    TestHost host;
    KTilboBusyIndicator spinner;
    spinner.resize(48, 48);
    const auto timers = [&] { return QAbstractEventDispatcher::instance()->registeredTimers(&spinner).size(); };
    EXPECT_EQ(timers(), 0);
    spinner.show();
    EXPECT_EQ(timers(), 1);
    spinner.hide();
    EXPECT_EQ(timers(), 0);

    const QImage start = spinner.grab().toImage();
    for (int tick = 1; tick <= 18; ++tick) {
        QTimerEvent event(1);
        QCoreApplication::sendEvent(&spinner, &event);
        EXPECT_EQ(spinner.grab().toImage() == start, tick == 18) << tick;
    }
}

TEST(StackedLayout, IsAsLargeAsItsCurrentPage)
{
    struct Page : QWidget
    {
        QSize sizeHint() const override { return {80, 60}; }
        QSize minimumSizeHint() const override { return {20, 10}; }
    };
    QWidget owner;
    auto *layout = new KTilboStackedLayout(&owner);
    EXPECT_EQ(layout->minimumSize(), QSize(0, 0));

    auto *page = new Page;
    auto *large = new QWidget;
    large->setFixedSize(500, 500);
    layout->addWidget(page);
    layout->addWidget(large);
    EXPECT_EQ(layout->sizeHint(), QSize(80, 60));
    EXPECT_EQ(layout->minimumSize(), QSize(20, 10));

    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    EXPECT_EQ(layout->minimumSize(), QSize(0, 60));
    page->setMinimumWidth(7);
    page->setMaximumHeight(40);
    EXPECT_EQ(layout->minimumSize(), QSize(7, 40));
}

TEST(ClearLayout, DeletesItsOwnWidgetsButNotThoseOfNestedLayouts)
{
    QWidget owner;
    auto *layout = new QHBoxLayout(&owner);
    auto *nested = new QHBoxLayout;
    const QPointer direct = new QWidget;
    const QPointer inner = new QWidget;
    layout->addWidget(direct);
    layout->addStretch();
    layout->addLayout(nested);
    nested->addWidget(inner);

    clearLayout(layout);
    EXPECT_EQ(layout->count(), 0);
    EXPECT_FALSE(direct);
    EXPECT_TRUE(inner);
}

TEST(StyleManager, RelaysSkinAndSignInChanges)
{
    TestHost host;
    const QSignalSpy changes(KTilboStyleManager::instance(), &KTilboStyleManager::styleChanged);
    KxApplication::instance()->skin()->setDark(true);
    EXPECT_EQ(changes.size(), 1);
    host.account()->signIn("ann");
    EXPECT_EQ(changes.size(), 2);
}

} // namespace
