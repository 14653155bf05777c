/*
 * Maps a kind of runner to the name under which the registry keeps it, and posts tasks through
 * that lookup. It also holds the receivers that a runner notifies, in a list guarded by the
 * runner's mutex.
 */
#include "legacy/thread/kthreadrunner.h"

#include "legacy/thread/runnerregistry.h"

namespace tilbo::base {

QString runnerTypeName(KThreadRunnerType type)
{
    switch (type) {
    case KThreadRunnerType::Default:
        return "default";
    case KThreadRunnerType::Ui:
        return "ui";
    case KThreadRunnerType::Message:
        return "message";
    case KThreadRunnerType::NewThread:
        return "new_thread";
    }
    // Reached by a value outside the enumeration; no runner goes by the empty name.
    return {};
}

KThreadRunner::KThreadRunner(KThreadRunnerType type)
    : m_type(type)
{}

KThreadTaskCancellerPtr KThreadRunner::postTaskTo(KThreadRunnerType type, KThreadTask task,
                                                  const KThreadTaskLocation &location)
{
    // This shared pointer keeps the runner alive during the post, even if the registry is cleared
    // meanwhile.
    const QSharedPointer<KThreadRunner> runner = findOrCreateRunner(runnerTypeName(type));
    return runner ? runner->postTask(std::move(task), location) : nullptr;
}

bool KThreadRunner::init()
{
    return true;
}

QString KThreadRunner::typeName() const
{
    return runnerTypeName(m_type);
}

void KThreadRunner::addReceiver(QObject *receiver)
{
    const QMutexLocker lock(&m_mutex);
    if (!m_receivers.contains(receiver))
        m_receivers.append(receiver);
}

void KThreadRunner::removeReceiver(QObject *receiver)
{
    const QMutexLocker lock(&m_mutex);
    m_receivers.removeAll(receiver);
}

void KThreadRunner::notifyReceivers(const QVariantMap &message)
{
    // Held while receivers are called. The mutex is not recursive, so a direct receiver that
    // changed the list would deadlock.
    const QMutexLocker lock(&m_mutex);
    for (const QPointer<QObject> &receiver : qAsConst(m_receivers)) {
        // A receiver destroyed without being removed leaves a null pointer behind.
        if (!receiver)
            continue;
        const auto connection =
            receiver->property("threadrunner_sync").toBool() ? Qt::DirectConnection : Qt::QueuedConnection;
        QMetaObject::invokeMethod(receiver, "threadRunnerNotify", connection, Q_ARG(QVariantMap, message));
    }
}

} // namespace tilbo::base
