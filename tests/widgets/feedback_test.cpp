/*
 * Checks when toasts and lite tooltips appear, give way to one another and disappear. Popups are
 * raised over one active window with a check box as the tooltip anchor, and most checks read the
 * texts of the popups still visible there. Toasts are given a very long stay, so that a
 * disappearance comes from the action under test and not from their timer.
 */
#include "dizaver/klitepopupwidget.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "widgets/feedback/litetoast.h"
#include "widgets/feedback/litetooltip.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>
#include <QToolTip>

namespace {

/// Longer than any test runs.
constexpr int longStayMs = 1'000'000;

class Feedback : public testing::Test
{
protected:
    Feedback()
    {
        window.resize(400, 300);
        box.setGeometry(150, 20, 100, 24);
        window.show();
        // The window has to be active first, because one of the tooltip tests closes the tooltip
        // by activating another window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Searches the whole tree under the window, so popups parented to the check box count too.
    // Hidden ones are left out, so a closed popup that still exists does not show up.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto *popup : window.findChildren<KLiteWidgetContainerWindow *>()) {
            if (popup->isVisible())
                texts.append(popup->defaultText());
        }
        return texts;
    }

    void showToast(const QString &text, int stayMs = longStayMs)
    {
        showLiteToast(&window, text, {}, Qt::AlignTop | Qt::AlignHCenter, {30, 50}, stayMs, 1);
    }

    void showToastWithButton(const QString &buttonText, QObject *context)
    {
        showLiteToastWithButton(
            &window, KLiteToastWidget::MessageType::Success, "saved", {}, buttonText, context, [this] { ++clicks; },
            Qt::AlignCenter, {}, longStayMs, 1);
    }

    TestHost host;
    QWidget window;
    QCheckBox box{&window};
    int clicks = 0;
};

TEST_F(Feedback, ANewToastReplacesTheLastButAnEmptyOneDoesNot)
{
    closeLiteToast();
    showToast("first");
    showToast("second");
    // Neither an empty text nor a null parent may show a toast or remove the current one.
    showToast({});
    showLiteToast(nullptr, "orphan", {}, Qt::AlignCenter, {});
    EXPECT_EQ(shownTexts(), QStringList{"second"});

    drainEvents();
    const auto *toast = window.findChild<KLiteToastWidget *>();
    EXPECT_EQ(toast->stayDuration(), longStayMs);
    // The window is 400 wide, so its middle is 200; the offset {30, 50} moves the toast's top
    // centre to (230, 50).
    const QPoint topCentre = window.mapToGlobal(QPoint(200 + 30, 50));
    EXPECT_TRUE(waitUntil([&] { return toast->pos() + QPoint(toast->width() / 2, 0) == topCentre; }));

    showToast("brief", 1);
    EXPECT_TRUE(waitUntil([&] { return !window.findChild<KLiteToastWidget *>(); }));
}

TEST_F(Feedback, AToastsButtonActsWhileItsContextLives)
{
    auto context = std::make_unique<QObject>();
    // Without a button text or without a context no toast appears at all.
    showToastWithButton({}, context.get());
    showToastWithButton("view", nullptr);
    EXPECT_EQ(shownTexts(), QStringList());

    showToastWithButton("view", context.get());
    auto *button = window.findChild<QAbstractButton *>("operation");
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    // Once the context is gone the callback must no longer run, so the second click leaves the
    // count at 1.
    context.reset();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Feedback, ATooltipStaysForTheSameTextAndIsReplacedByAnother)
{
    box.setToolTip("plain");
    installLiteTooltip(&box, "hint");
    restPointer(&box, {5, 5});
    // The QPointer turns null if the popup is deleted, so it shows below that resting elsewhere on
    // the box kept the same popup.
    const QPointer first = box.findChild<KLitePopupWidget *>();
    EXPECT_FALSE(QToolTip::isVisible()) << "the lite tooltip takes the place of the plain one";
    const int boxBottom = box.mapToGlobal(QPoint(0, box.height())).y();
    EXPECT_TRUE(waitUntil([&] { return first->y() > boxBottom; })) << "it opens below its anchor";
    restPointer(&box, {9, 9});
    drainEvents();
    EXPECT_TRUE(first);
    EXPECT_EQ(shownTexts(), QStringList{"hint"});

    showLiteTooltip(&box, "other", {}, 1);
    EXPECT_EQ(shownTexts(), QStringList{"other"});
}

TEST_F(Feedback, ATooltipClosesOnActivityOffItsAnchorButNotOnAPress)
{
    // The box covers x 150 to 249 and y 20 to 43, so this point is well off it.
    const QPoint outside(10, 200);
    showLiteTooltip(&box, "hint", {}, 1);
    QTest::mousePress(&window, Qt::LeftButton, {}, outside);
    EXPECT_EQ(shownTexts(), QStringList{"hint"});

    // The first entry releases the button pressed above, so the order matters: the later ones run
    // with no button held.
    const std::function<void()> closers[] = {
        [&] { QTest::mouseRelease(&window, Qt::LeftButton, {}, outside); },
        [&] { movePointer(&window, outside + QPoint(1, 1)); },
        [&] {
            QWheelEvent wheel({}, box.mapToGlobal(QPoint()), {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&box, &wheel);
        },
        [&] { QApplication::setActiveWindow(host.window()); },
    };
    for (const auto &close : closers) {
        showLiteTooltip(&box, "hint", {}, 1);
        // Without this check a tooltip that failed to open would pass as one that closed.
        ASSERT_EQ(shownTexts(), QStringList{"hint"});
        close();
        EXPECT_EQ(shownTexts(), QStringList()) << &close - closers;
    }
}

} // namespace
