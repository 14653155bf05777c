/*
 * Checks that idle turns repeat until a receiver reports completion, and start again after input.
 */
#include "hullkit/kidlenotifier.h"
#include "hullkit/kxapplication.h"
#include "support/testhost.h"

#include <QTest>

namespace {

struct Receiver : QObject
{
    explicit Receiver(int turnsWanted)
        : wanted(turnsWanted)
    {
        KxApplication::instance()->idleNotifier()->registerReceiver(this, KIdleNotifier::Normal);
    }

    // With wanted at 4, turns 1 to 3 ask for another and turn 4 completes; turn 5 comes only after
    // the key press.
    void customEvent(QEvent *event) override { static_cast<KIdleEvent *>(event)->completed = ++turns >= wanted; }

    int wanted;
    int turns = 0;
};

TEST(IdleNotifier, RepeatsOnlyForReceiversThatAskAndAfterInput)
{
    const TestHost host;
    waitForIdle();
    const Receiver content(1), busy(4);
    // A receiver destroyed while registered must not be called any more.
    delete new Receiver(4);

    ASSERT_TRUE(waitUntil([&] { return busy.turns == 4; }));
    EXPECT_EQ(content.turns, 1);

    QTest::keyClick(host.window(), Qt::Key_Shift);
    ASSERT_TRUE(waitUntil([&] { return busy.turns == 5; }));
    EXPECT_EQ(content.turns, 2);
}

} // namespace
