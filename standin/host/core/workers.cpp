#include "standin/host/core/workers.h"

#include "dizaver/kthreadtaskposter.h"
#include "plinth/apartment.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <vector>

namespace {

constexpr char DelayedTaskName[] = "delayedTask";

/// Hands the task to the context's thread. With a delay, a timer that is the context's child holds it meanwhile.
KThreadTaskCancellerPtr postTo(QObject *context, KThreadTask task, int delayMs = 0)
{
    auto canceller = KThreadTaskCancellerPtr::create();
    auto run = [task = std::move(task), canceller] { task(canceller->flag()); };
    if (delayMs <= 0) {
        QMetaObject::invokeMethod(context, std::move(run), Qt::QueuedConnection);
        return canceller;
    }
    auto startTimer = [context, run = std::move(run), delayMs] {
        auto *timer = new QTimer(context);
        timer->setObjectName(DelayedTaskName);
        timer->setSingleShot(true);
        timer->callOnTimeout(run);
        timer->callOnTimeout(timer, &QObject::deleteLater);
        timer->start(delayMs);
    };
    QMetaObject::invokeMethod(context, std::move(startTimer), Qt::QueuedConnection);
    return canceller;
}

} // namespace

/// A poster's thread. It outlives the poster for as long as its last task runs.
class KThreadTaskPoster::Worker
{
public:
    Worker()
        : m_context(new QObject)
    {
        m_thread.setObjectName("task poster");
        m_context->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread.start();
    }

    ~Worker() { join(); }

    KThreadTaskCancellerPtr post(KThreadTask task, int delayMs)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_stopped)
            return {};
        auto guarded = [this, task = std::move(task)](const volatile bool &cancelled) {
            if (!setBusy(true))
                return;
            task(cancelled);
            setBusy(false);
        };
        return postTo(m_context, std::move(guarded), delayMs);
    }

    /// False when a task is still running.
    bool stop()
    {
        const QMutexLocker lock(&m_mutex);
        m_stopped = true;
        m_thread.quit();
        return !m_busy;
    }

    void join()
    {
        if (QThread::currentThread() != &m_thread)
            m_thread.wait();
    }

    bool isFinished() const { return m_thread.isFinished(); }

private:
    bool setBusy(bool busy)
    {
        const QMutexLocker lock(&m_mutex);
        m_busy = busy && !m_stopped;
        return m_busy;
    }

    QThread m_thread;
    QObject *m_context;
    QMutex m_mutex;
    bool m_stopped = false;
    bool m_busy = false;
};

namespace {

using Workers = std::vector<std::shared_ptr<KThreadTaskPoster::Worker>>;

QMutex workersMutex;
Workers workers;

Q_GLOBAL_STATIC(QThreadPool, workerApartment)

} // namespace

KThreadTaskPoster::KThreadTaskPoster(QObject *parent)
    : QObject(parent)
    , m_worker(std::make_shared<Worker>())
{
    const QMutexLocker lock(&workersMutex);
    std::erase_if(workers, [](const auto &worker) { return worker->isFinished(); });
    workers.push_back(m_worker);
}

KThreadTaskPoster::~KThreadTaskPoster()
{
    if (m_worker->stop())
        m_worker->join();
}

KThreadTaskCancellerPtr KThreadTaskPoster::postTask(KThreadTask task, const KThreadTaskLocation &)
{
    return m_worker->post(std::move(task), 0);
}

KThreadTaskCancellerPtr KThreadTaskPoster::postDelayTask(KThreadTask task, int ms, const KThreadTaskLocation &)
{
    return m_worker->post(std::move(task), ms);
}

KThreadTaskCancellerPtr KThreadTaskPoster::postThreadTask(KThreadTask task, QThread *thread,
                                                          const KThreadTaskLocation &)
{
    QObject *dispatcher = thread ? thread->eventDispatcher() : nullptr;
    return dispatcher ? postTo(dispatcher, std::move(task)) : nullptr;
}

KThreadTaskCancellerPtr KThreadTaskPoster::postMainThreadTask(KThreadTask task, const KThreadTaskLocation &)
{
    return postTo(QCoreApplication::instance(), std::move(task));
}

KThreadTaskCancellerPtr KThreadTaskPoster::postMainThreadDelayTask(KThreadTask task, int ms,
                                                                   const KThreadTaskLocation &)
{
    return postTo(QCoreApplication::instance(), std::move(task), ms);
}

void plinth::post(zm_apartment apartment, std::function<void()> work)
{
    if (apartment == zm_apartment::ui_sta)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    else
        workerApartment->start(std::move(work));
}

void standin::finishWorkers()
{
    QMutexLocker lock(&workersMutex);
    const Workers ending = std::exchange(workers, {});
    lock.unlock();
    for (const auto &worker : ending) {
        worker->stop();
        worker->join();
    }
    workerApartment->waitForDone();
    QThreadPool::globalInstance()->waitForDone();

    QCoreApplication::sendPostedEvents();
    qDeleteAll(QCoreApplication::instance()->findChildren<QTimer *>(DelayedTaskName, Qt::FindDirectChildrenOnly));
}
