#include "legacy/thread/kthreadrunnerfornewthread.h"

#include <QThread>

#include <memory>

namespace tilbo::base {

namespace {

struct PosterTask
{
    std::shared_ptr<KThreadTaskPoster> poster;
    KThreadTask task;
};

/// The task owns its poster, and afterwards sends it back to the calling thread to be released there. When the task
/// was cancelled or that thread is gone, the poster simply goes with the task.
PosterTask createThreadPosterTask(KThreadTask task)
{
    auto poster = std::make_shared<KThreadTaskPoster>();
    const QPointer caller(QThread::currentThread());
    auto wrapper = [owned = poster, caller, task = std::move(task)](const volatile bool &cancelled) mutable {
        if (cancelled)
            return;
        task(cancelled);
        const auto location = K_TASK_LOCATION("tilbo::base::KThreadRunnerForNewThread::createThreadPosterTask");
        KThreadTaskPoster::postThreadTask([held = std::move(owned)](const volatile bool &) mutable { held.reset(); },
                                          caller, location);
    };
    return {poster, std::move(wrapper)};
}

} // namespace

KThreadRunnerForNewThread::KThreadRunnerForNewThread()
    : KThreadRunner(KThreadRunnerType::NewThread)
{}

KThreadTaskCancellerPtr KThreadRunnerForNewThread::postTask(KThreadTask task, const KThreadTaskLocation &location)
{
    PosterTask own = createThreadPosterTask(std::move(task));
    return own.poster->postTask(std::move(own.task), location);
}

KThreadTaskCancellerPtr KThreadRunnerForNewThread::postDelayTask(KThreadTask task, int ms,
                                                                 const KThreadTaskLocation &location)
{
    PosterTask own = createThreadPosterTask(std::move(task));
    return own.poster->postDelayTask(std::move(own.task), ms, location);
}

} // namespace tilbo::base
