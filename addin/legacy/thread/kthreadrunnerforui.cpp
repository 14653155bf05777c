/*
 * Forwards both kinds of post to the static main-thread functions of KThreadTaskPoster, so this
 * runner needs neither a poster nor a thread of its own and has nothing to wind down.
 */
#include "legacy/thread/kthreadrunnerforui.h"

namespace tilbo::base {

KThreadRunnerForUI::KThreadRunnerForUI()
    : KThreadRunner(KThreadRunnerType::Ui)
{}

KThreadTaskCancellerPtr KThreadRunnerForUI::postTask(KThreadTask task, const KThreadTaskLocation &location)
{
    return KThreadTaskPoster::postMainThreadTask(std::move(task), location);
}

KThreadTaskCancellerPtr KThreadRunnerForUI::postDelayTask(KThreadTask task, int ms, const KThreadTaskLocation &location)
{
    return KThreadTaskPoster::postMainThreadDelayTask(std::move(task), ms, location);
}

} // namespace tilbo::base
