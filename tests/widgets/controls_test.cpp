/*
 * Tests the small controls shared by the add-in's widgets: radio group, button, labels, busy
 * indicator, layouts and the style relay. Painted controls are grabbed into images and compared
 * with the theme's colours, so a check does not depend on how a control stores its state. Signals
 * are counted with spies, and pointer input goes through helpers that need an exposed window. A
 * host is created before the controls that take colours from the theme.
 */
#include "hullkit/kappskin.h"
#include "hullkit/kxapplication.h"
#include "services/host/theme.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "widgets/controls/ktilbobusyindicator.h"
#include "widgets/controls/ktilbolinkedlabel.h"
#include "widgets/controls/ktilbolitebutton.h"
#include "widgets/controls/ktilbolitelabel.h"
#include "widgets/controls/ktilbostackedlayout.h"
#include "widgets/controls/ktilbostylemanager.h"
#include "widgets/controls/kxliteradiogroup.h"
#include "widgets/controls/layouthelpers.h"

#include <QAbstractEventDispatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

/// How many of its pixels are exactly of that colour.
int pixelsOf(const QImage &image, const QColor &color)
{
    // Only exact matches count, so the blended edges of smoothed glyphs are left out. Callers
    // therefore draw solid blocks.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    }
    return count;
}

// Three items whose data (0, 3, 1) differs from their indexes (0, 1, 2), so that a mix-up of the
// two would show.
class RadioGroup : public testing::Test
{
protected:
    RadioGroup()
    {
        // Named before the items are added, since the name becomes part of theirs: filter and vip
        // give vn_filter_vip.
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
        // Takes the recorded signals out of the spy, so the next call starts afresh.
        while (!changes.isEmpty())
            state += ' ' + changes.takeFirst().first().toString();
        return state;
    }

    TestHost host;
    KxLiteRadioGroup group;
    QList<KxLiteRadioItem *> items;
    // Declared after the group it listens to. It already listens while the constructor adds the
    // items, which must announce nothing.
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
    // A click on the checked item neither unchecks it nor announces it again.
    EXPECT_EQ(takeState(), "010");
    click(2);
    EXPECT_EQ(takeState(), "001 2");

    QMenu menu;
    items[0]->setMenu(&menu);
    click(0);
    // The click belongs to the menu, so the selection stays on the last item.
    EXPECT_EQ(takeState(), "001");
}

TEST_F(RadioGroup, EveryIndexIsAnnouncedButThatOfAnUncheckableItem)
{
    group.setCurrentIndex(1);
    group.setCurrentIndex(1);
    // Unlike a click, setting the same index again is announced again.
    EXPECT_EQ(takeState(), "010 1 1");

    items[2]->setCheckable(false);
    group.setCurrentIndex(2);
    // An item that cannot be checked is refused: the old selection remains and nothing is
    // announced.
    EXPECT_EQ(takeState(), "010");

    group.setCurrentIndex(5);
    // An index beyond the items clears the selection and is still announced, while the text
    // property below keeps the last item's name.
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
    // Blocks, so that the text has pixels of its full colour.
    button.setText("\u2588\u2588");
    button.resize(100, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Grabs the window rather than the button, so that an unpainted background shows the window's
    // colour.
    const auto look = [&] { return window.grab(button.geometry()).toImage(); };
    const auto background = [&] { return look().pixelColor(4, 15); };
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);

    movePointer(&window, {150, 80});
    const QImage resting = look();
    EXPECT_GT(pixelsOf(resting, commonPaletteColor("texts-02")), 0);
    movePointer(&button, {50, 15});
    // Hovering changes nothing by itself until the underline is asked for.
    EXPECT_TRUE(look() == resting);
    button.setUnderlineMode(KTilboLiteButton::UnderlineMode::WhileActive);
    EXPECT_FALSE(look() == resting);

    button.setBackgroundThemeColors("theme-common-01", "", "text-03");
    button.setDown(true);
    // Pressed and hovered at once: hover wins, and as its colour name is empty, the window shows
    // through. Only with the pointer moved away does the pressed colour appear.
    EXPECT_EQ(background(), window.palette().color(QPalette::Window));
    movePointer(&window, {150, 80});
    EXPECT_EQ(background(), commonPaletteColor("text-03"));
    button.setDown(false);
    EXPECT_EQ(background(), commonPaletteColor("theme-common-01"));
}

TEST(LinkedLabel, PutsTheLinkStyleWhereTheTextAsksForIt)
{
    // The style replaces the %1 marker; a text without one is left untouched, as below.
    EXPECT_TRUE(KTilboLinkedLabel("<style type='text/css'>%1</style><a>more</a>").text().contains("#417ff9"));
    KTilboLinkedLabel plain("no more");
    EXPECT_EQ(plain.text(), "no more");
    // The label is never shown, so its polishing has to be requested before colours and font are
    // read.
    plain.ensurePolished();
    EXPECT_EQ(plain.palette().color(QPalette::WindowText), QColor("#8b97af"));
    EXPECT_EQ(plain.font().pixelSize(), 12);
}

TEST(LiteLabel, PaintsItsTextInItsThemeColour)
{
    TestHost host;
    KTilboLiteLabel label("\u2588\u2588", "text-05", 12);
    label.resize(60, 20);
    EXPECT_GT(pixelsOf(label.grab().toImage(), commonPaletteColor("text-05")), 0);
    label.setTextColor("theme-common-01");
    EXPECT_GT(pixelsOf(label.grab().toImage(), commonPaletteColor("theme-common-01")), 0);
}

TEST(BusyIndicator, TurnsOnlyWhileShownAndComesRoundIn18Ticks)
{
    TestHost host;
    KTilboBusyIndicator spinner;
    spinner.resize(48, 48);
    // Counts the timers running for the spinner: a hidden one must not keep waking the
    // application.
    const auto timers = [&] { return QAbstractEventDispatcher::instance()->registeredTimers(&spinner).size(); };
    EXPECT_EQ(timers(), 0);
    spinner.show();
    EXPECT_EQ(timers(), 1);
    spinner.hide();
    EXPECT_EQ(timers(), 0);

    const QImage start = spinner.grab().toImage();
    // The arc sets out from twelve o'clock and runs clockwise, over a track that is a translucent ring.
    const auto near = [](const QColor &a, const QColor &b) {
        // The differences of all four channels are added up and must stay below 8, which allows
        // for smoothing.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
                   + std::abs(a.alpha() - b.alpha())
               < 8;
    };
    EXPECT_TRUE(near(start.pixelColor(24, 3), commonPaletteColor("theme-common-01")));
    EXPECT_TRUE(near(start.pixelColor(24, 45), commonPaletteColor("icons-05")));
    for (int tick = 1; tick <= 18; ++tick) {
        // The spinner is hidden and has no timer, so ticks are sent by hand and take no real time.
        // At 18 ticks a turn, each is worth 20 degrees; the image must differ from the start at
        // ticks 1 to 17 and match it at 18.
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
    auto *large = new QLabel("a page that asks for far more room than the current one");
    // An ordinary stacked layout takes the largest page as its measure and would answer 500 by 500
    // here.
    large->setFixedSize(500, 500);
    layout->addWidget(page);
    layout->addWidget(large);
    EXPECT_EQ(layout->sizeHint(), QSize(80, 60));
    EXPECT_EQ(layout->minimumSize(), QSize(20, 10));

    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // An ignored width needs no room, while a fixed height insists on the hint's 60.
    EXPECT_EQ(layout->minimumSize(), QSize(0, 60));
    page->setMinimumWidth(7);
    page->setMaximumHeight(40);
    // Explicit limits win over hints: the minimum width raises 0 to 7 and the maximum height cuts
    // 60 to 40.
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
    // A stretch is an item without a widget, which the clearing has to cope with.
    layout->addStretch();
    layout->addLayout(nested);
    nested->addWidget(inner);

    clearLayout(layout);
    EXPECT_EQ(layout->count(), 0);
    // No events run in between, so the widget was deleted at once. The inner one outlives its
    // layout's place in the owner.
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
    // Signing in counts as a style change as well, so listeners need only this one signal.
    EXPECT_EQ(changes.size(), 2);
}

} // namespace
