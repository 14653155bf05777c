#pragma once

#include "benchmarks/measure.h"

// Each of these starts a host, and so needs a process of its own. docs/benchmarks.md says what they measure.

Samples firstScreenCold();
Samples firstScreenWarm();
Samples scrollFrame();
Samples batchOfThousand();
Samples batchGrowth();
Samples pageCall();
Samples idleCpu();
Samples memoryGrowth();
