#pragma once

#include <QVector>

#include <chrono>
#include <functional>

/// One run of ours and the run of the floor beside it.
struct Sample
{
    double ours = 0;
    double floor = 0;
};
using Samples = QVector<Sample>;

/// Runs the two in turns, so that the machine's moods hit both alike. A first round warms up and does not count.
Samples interleave(int rounds, const std::function<double()> &ours, const std::function<double()> &floor);

double millisecondsOf(const std::function<void()> &work);

/// Throws when the condition does not hold: a figure of something that did not happen is worse than none.
void require(bool condition, const char *what);

/// Runs the event loop for that long, without waking it.
void runEventLoop(std::chrono::milliseconds duration);

/// Runs the event loop until no widget has been painted for a while.
void waitForStillScreen();
