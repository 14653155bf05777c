#include "support/wait.h"

#include "hullkit/kidlenotifier.h"
#include "hullkit/kxapplication.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

bool waitUntil(const std::function<bool()> &condition)
{
    // Events wake the loop at once; the tick is for conditions that other threads and processes bring about.
    QTimer tick;
    tick.start(20ms);
    const QDeadlineTimer deadline(60s);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void drainEvents()
{
    // What is delivered often posts one thing more, such as a layout request or a repaint.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void waitForIdle()
{
    struct Receiver : QObject
    {
        void customEvent(QEvent *event) override { served = served || event->type() == KIdleEvent::Type; }
        bool served = false;
    } receiver;
    KxApplication::instance()->idleNotifier()->registerReceiver(&receiver, KIdleNotifier::Late);
    KxApplication::instance()->requestCommandUpdate();
    EXPECT_TRUE(waitUntil([&] { return receiver.served; }));
}
