/*
 * Gives the benchmarks their paired runs, their clock, checks that throw, and waits that keep the
 * event loop running.
 */
#include "benchmarks/measure.h"

#include "support/wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <stdexcept>

using namespace std::chrono_literals;

Samples interleave(int rounds, const std::function<double()> &ours, const std::function<double()> &floor)
{
    Samples samples;
    // Counts to rounds inclusive, so 7 rounds make 8 pairs, of which the first is dropped below.
    // The braces guarantee that ours runs before the floor, which some floors rely on.
    for (int round = 0; round <= rounds; ++round)
        samples.append({ours(), floor()});
    return samples.mid(1);
}

double millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void require(bool condition, const char *what)
{
    if (!condition)
        throw std::runtime_error(std::string("expected that ") + what);
}

void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void waitForStillScreen()
{
    struct Watch : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Each paint starts the 300 ms afresh, so the wait ends only after that long without
            // one.
            if (event->type() == QEvent::Paint)
                stillness.start();
            return false;
        }
        QTimer stillness;
    } watch;
    watch.stillness.setSingleShot(true);
    // Started before any paint, so that a screen already at rest ends the wait too.
    watch.stillness.start(300ms);
    QCoreApplication::instance()->installEventFilter(&watch);
    require(waitUntil([&] { return !watch.stillness.isActive(); }), "the screen comes to rest");
}
