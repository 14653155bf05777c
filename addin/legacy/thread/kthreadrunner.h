#pragma once

#include "dizaver/kthreadtaskposter.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

namespace tilbo::base {

enum class KThreadRunnerType { Default = 0, Ui = 1, Message = 2, NewThread = 3 };

/// Empty for a value that is no kind of runner.
QString runnerTypeName(KThreadRunnerType type);

/// Runs tasks away from the caller. The registry owns one runner of each kind from its first use until the
/// application quits. Any thread may post.
class KThreadRunner : public QObject
{
public:
    /// Null when there is no such runner; the task is then dropped.
    static KThreadTaskCancellerPtr postTaskTo(KThreadRunnerType type, KThreadTask task,
                                              const KThreadTaskLocation &location);

    /// Called once by the registry, which drops a runner that answers false.
    virtual bool init();
    QString typeName() const;

    virtual KThreadTaskCancellerPtr postTask(KThreadTask task, const KThreadTaskLocation &location) = 0;
    virtual KThreadTaskCancellerPtr postDelayTask(KThreadTask task, int ms, const KThreadTaskLocation &location) = 0;

    /// A receiver has an invokable threadRunnerNotify(QVariantMap). It is called through its event loop unless its
    /// property "threadrunner_sync" is true; a receiver called directly must not add or remove receivers.
    void addReceiver(QObject *receiver);
    void removeReceiver(QObject *receiver);

protected:
    explicit KThreadRunner(KThreadRunnerType type);

    void notifyReceivers(const QVariantMap &message);

private:
    const KThreadRunnerType m_type;
    QMutex m_mutex;
    QList<QPointer<QObject>> m_receivers;
};

} // namespace tilbo::base
