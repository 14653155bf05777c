#pragma once

#include "legacy/thread/kthreadrunner.h"
#include "legacy/thread/lazyposter.h"

namespace tilbo::base {

/// Runs tasks in order on one worker thread. When it is destroyed, the delayed tasks that are still waiting run at
/// once and get a moment to finish.
class KThreadRunnerForDefault : public KThreadRunner
{
public:
    KThreadRunnerForDefault();
    ~KThreadRunnerForDefault() override;

    KThreadTaskCancellerPtr postTask(KThreadTask task, const KThreadTaskLocation &location) override;
    KThreadTaskCancellerPtr postDelayTask(KThreadTask task, int ms, const KThreadTaskLocation &location) override;

private:
    class PendingTasks;

    void waitForQuit();

    LazyPoster m_poster;
    /// Tasks on the worker hold this and never the runner, which they may outlive.
    std::shared_ptr<PendingTasks> m_pending;
};

} // namespace tilbo::base
