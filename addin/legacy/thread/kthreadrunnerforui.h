#pragma once

#include "legacy/thread/kthreadrunner.h"

namespace tilbo::base {

/// Runs tasks on the main thread.
class KThreadRunnerForUI : public KThreadRunner
{
public:
    KThreadRunnerForUI();

    KThreadTaskCancellerPtr postTask(KThreadTask task, const KThreadTaskLocation &location) override;
    KThreadTaskCancellerPtr postDelayTask(KThreadTask task, int ms, const KThreadTaskLocation &location) override;
};

} // namespace tilbo::base
