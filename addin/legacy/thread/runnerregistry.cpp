/*
 * Keeps one shared runner per name, created under a mutex at the first lookup. The registry is
 * itself built on first use and then hooks the application's quit signal, so that the runners are
 * released while the application object still exists.
 */
#include "legacy/thread/runnerregistry.h"

#include "legacy/thread/kfunctionsingleslot.h"
#include "legacy/thread/kthreadrunnerfordefault.h"
#include "legacy/thread/kthreadrunnerformessage.h"
#include "legacy/thread/kthreadrunnerfornewthread.h"
#include "legacy/thread/kthreadrunnerforui.h"

#include <QCoreApplication>

namespace tilbo::base {

namespace {

struct Registry
{
    // The application object must exist by the first lookup, since its thread is asked for here.
    Registry()
        : clearOnQuit(KFunctionSingleSlot::create(clearRunnerRegistry))
    {
        QCoreApplication *application = QCoreApplication::instance();
        // The first lookup may come from any thread. Moving the slot makes the signal call it
        // directly on the application's thread.
        clearOnQuit->moveToThread(application->thread());
        QObject::connect(application, &QCoreApplication::aboutToQuit, clearOnQuit, &KFunctionSingleSlot::onTrigger);
    }

    // An unload without a quit must not leave the application connected to this module.
    ~Registry() { delete clearOnQuit; }

    QMutex mutex;
    QMap<QString, QSharedPointer<KThreadRunner>> runners;
    // Turns null once the slot has deleted itself, which makes the delete in the destructor
    // harmless.
    QPointer<KFunctionSingleSlot> clearOnQuit;
};

Registry &runnerRegistry()
{
    static Registry registry;
    return registry;
}

QSharedPointer<KThreadRunner> createRunner(const QString &name)
{
    QSharedPointer<KThreadRunner> runner;
    if (name == runnerTypeName(KThreadRunnerType::Default))
        runner.reset(new KThreadRunnerForDefault);
    else if (name == runnerTypeName(KThreadRunnerType::Ui))
        runner.reset(new KThreadRunnerForUI);
    else if (name == runnerTypeName(KThreadRunnerType::Message))
        runner.reset(new KThreadRunnerForMessage);
    else if (name == runnerTypeName(KThreadRunnerType::NewThread))
        runner.reset(new KThreadRunnerForNewThread);
    // A runner that fails to initialize is not stored, so the next lookup tries again.
    return runner && runner->init() ? runner : nullptr;
}

} // namespace

QSharedPointer<KThreadRunner> findOrCreateRunner(const QString &name)
{
    Registry &registry = runnerRegistry();
    // Held during creation too, so that two threads get the same runner. A runner's constructor
    // and init must not look up runners, or they would deadlock.
    const QMutexLocker lock(&registry.mutex);
    if (!registry.runners.contains(name)) {
        if (const auto runner = createRunner(name))
            registry.runners.insert(name, runner);
    }
    return registry.runners.value(name);
}

void clearRunnerRegistry()
{
    Registry &registry = runnerRegistry();
    const QMutexLocker lock(&registry.mutex);
    // Runners that nobody else holds are destroyed here. The default one may take up to 1500 ms,
    // and lookups block until then.
    registry.runners.clear();
}

} // namespace tilbo::base
