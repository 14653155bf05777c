/*
 * Hands immediate tasks straight to the worker's poster, but keeps delayed ones in a shared map
 * and posts only a closure that knows the task's id. Whichever comes first, the delay or the
 * destructor, takes the task out of the map and runs it. The destructor does so with one last task
 * on the worker.
 */
#include "legacy/thread/kthreadrunnerfordefault.h"

#include <QSemaphore>
#include <QUuid>

namespace tilbo::base {

// The longest time, in milliseconds, that the destructor blocks.
constexpr int QuitWaitMs = 1500;

struct KPendingTask
{
    QString id;
    KThreadTask task;
};

/// The delayed tasks that have not run. Whoever takes a task out runs it, so none runs twice.
class KThreadRunnerForDefault::PendingTasks
{
public:
    void add(const KPendingTask &pending)
    {
        const QMutexLocker lock(&m_mutex);
        m_tasks.insert(pending.id, pending);
    }

    // Gives an empty task when the id is no longer there, which callers must check before calling
    // it.
    KThreadTask take(const QString &id)
    {
        const QMutexLocker lock(&m_mutex);
        return m_tasks.take(id).task;
    }

    // Empties the map under the lock, so the tasks can run without it. They come out in the order
    // of their random ids, not of their due times.
    QList<KPendingTask> takePendingTasks()
    {
        const QMutexLocker lock(&m_mutex);
        return std::exchange(m_tasks, {}).values();
    }

    bool isEmpty()
    {
        const QMutexLocker lock(&m_mutex);
        return m_tasks.isEmpty();
    }

private:
    QMutex m_mutex;
    QMap<QString, KPendingTask> m_tasks;
};

KThreadRunnerForDefault::KThreadRunnerForDefault()
    : KThreadRunner(KThreadRunnerType::Default)
    , m_pending(std::make_shared<PendingTasks>())
{}

KThreadRunnerForDefault::~KThreadRunnerForDefault()
{
    waitForQuit();
}

KThreadTaskCancellerPtr KThreadRunnerForDefault::postTask(KThreadTask task, const KThreadTaskLocation &location)
{
    return m_poster->postTask(std::move(task), location);
}

KThreadTaskCancellerPtr KThreadRunnerForDefault::postDelayTask(KThreadTask task, int ms,
                                                               const KThreadTaskLocation &location)
{
    const QString id = QUuid::createUuid().toString();
    m_pending->add({id, std::move(task)});
    // The weak pointer keeps a closure still waiting in the poster from prolonging the map's life.
    const auto runPending = [weakPending = std::weak_ptr(m_pending), id](const volatile bool &cancelled) {
        const auto pending = weakPending.lock();
        if (const KThreadTask due = pending ? pending->take(id) : nullptr)
            due(cancelled);
    };
    return m_poster->postDelayTask(runPending, ms, location);
}

static void runTaskList(const QList<KPendingTask> &tasks)
{
    const bool cancelled = false;
    for (const KPendingTask &pending : tasks)
        pending.task(cancelled);
}

void KThreadRunnerForDefault::waitForQuit()
{
    // Immediate tasks are not counted, so they alone cause no wait.
    if (m_pending->isEmpty())
        return;
    // Shared with the task, which may release it after the wait has timed out and this function
    // has returned.
    const auto quitEvent = std::make_shared<QSemaphore>();
    const auto quitTask = [weakPending = std::weak_ptr(m_pending), quitEvent](const volatile bool &cancelled) {
        const auto pending = weakPending.lock();
        if (cancelled || !pending)
            return;
        runTaskList(pending->takePendingTasks());
        quitEvent->release();
    };
    m_poster->postTask(quitTask, K_TASK_LOCATION("tilbo::base::KThreadRunnerForDefault::waitForQuit"));
    quitEvent->tryAcquire(1, QuitWaitMs);
}

} // namespace tilbo::base
