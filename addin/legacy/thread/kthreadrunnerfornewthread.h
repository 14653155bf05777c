#pragma once

#include "legacy/thread/kthreadrunner.h"

namespace tilbo::base {

/// Runs each task on a thread of its own.
class KThreadRunnerForNewThread : public KThreadRunner
{
public:
    KThreadRunnerForNewThread();

    KThreadTaskCancellerPtr postTask(KThreadTask task, const KThreadTaskLocation &location) override;
    KThreadTaskCancellerPtr postDelayTask(KThreadTask task, int ms, const KThreadTaskLocation &location) override;
};

} // namespace tilbo::base
