#pragma once

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

/// Where a task was posted, for diagnostics.
struct KThreadTaskLocation
{
    const char *function = "";
    const char *file = "";
    int line = 0;
};

#define K_TASK_LOCATION(function) (KThreadTaskLocation{function, __FILE__, __LINE__})

/// A cancelled task still runs, and finds its flag set.
using KThreadTask = std::function<void(const volatile bool &cancelled)>;

class KThreadTaskCanceller
{
public:
    void cancel() { m_cancelled = true; }
    const volatile bool &flag() const { return m_cancelled; }

private:
    volatile bool m_cancelled = false;
};

using KThreadTaskCancellerPtr = QSharedPointer<KThreadTaskCanceller>;

/// Runs tasks in order on a worker thread of its own, which has an event loop. Any thread may post.
/// Destroying it drops the tasks that have not begun and does not wait for the one that has.
class KThreadTaskPoster : public QObject
{
public:
    explicit KThreadTaskPoster(QObject *parent = nullptr);
    ~KThreadTaskPoster() override;

    KThreadTaskCancellerPtr postTask(KThreadTask task, const KThreadTaskLocation &location);
    KThreadTaskCancellerPtr postDelayTask(KThreadTask task, int ms, const KThreadTaskLocation &location);

    /// Null when the thread has no event loop.
    static KThreadTaskCancellerPtr postThreadTask(KThreadTask task, QThread *thread,
                                                  const KThreadTaskLocation &location);
    static KThreadTaskCancellerPtr postMainThreadTask(KThreadTask task, const KThreadTaskLocation &location);
    static KThreadTaskCancellerPtr postMainThreadDelayTask(KThreadTask task, int ms,
                                                           const KThreadTaskLocation &location);

    class Worker;

private:
    std::shared_ptr<Worker> m_worker;
};
