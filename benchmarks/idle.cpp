/*
 * Measures the processor time that the process uses while the host sits idle with its task pane
 * open, in three spells of ten seconds.
 */
#include "benchmarks/figures.h"
#include "benchmarks/panerig.h"

#include <ctime>

using namespace std::chrono_literals;

Samples idleCpu()
{
    constexpr int Runs = 3;
    constexpr double WholeCore = 100;

    const PaneRig rig;
    Samples samples;
    for (int run = 0; run < Runs; ++run) {
        const std::clock_t before = std::clock();
        const double elapsedMs = millisecondsOf([] { runEventLoop(10s); });
        const double busyMs = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
        // 100 ms of processor time in 10 s make 1 % of a core, which against the floor of 100
        // gives a ratio of 0.01.
        samples.append({WholeCore * busyMs / elapsedMs, WholeCore});
    }
    return samples;
}
