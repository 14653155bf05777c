/*
 * Drives a batch from a single-shot timer: start() creates the enumerator and arms the timer,
 * onStep() delivers some charts and arms it again, and onFinish() ends the batch after the last
 * step. The enumerator doubles as the running flag, so stop() ends a batch by dropping it. Between
 * steps control goes back to the event loop.
 */
#include "services/batch/kxchartshapeenummgr.h"

#include "services/document/hostaccess.h"

#include <functional>

namespace {

/// Leaves the full progress bar on the screen for a moment.
constexpr int FinishDelayMs = 500;

KxChartShapeEnumMgr::DelegateFactory s_delegateFactory = nullptr;

} // namespace

KxChartShapeEnumMgr::KxChartShapeEnumMgr(Delegate delegate)
    : m_delegate(std::move(delegate))
{
    m_timer.setSingleShot(true);
    // A coarse timer may end the wait before the full bar has been on the screen for the whole delay.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { std::invoke(m_action, this); });
}

void KxChartShapeEnumMgr::setDelegateFactory(DelegateFactory factory)
{
    s_delegateFactory = factory;
}

KxChartShapeEnumMgr *KxChartShapeEnumMgr::instance()
{
    // The factory is read once, on the first call, so one that is set later has no effect. Without
    // a factory the delegate is empty and start() refuses.
    static KxChartShapeEnumMgr manager(s_delegateFactory ? s_delegateFactory() : Delegate());
    return &manager;
}

bool KxChartShapeEnumMgr::start(const KChartResInfo &info, bool all, IShapeEnumNotify *owner)
{
    if (!m_delegate.observer)
        return false;
    IKDocument *document = activeDocument();
    // The running test comes first, so that a refused start never touches the enumerator of the
    // batch in progress.
    if (isRunning() || FAILED(createChartShapeEnum(document, all, &m_enumerator))) {
        m_delegate.observer->onEnumStartFailed(owner);
        return false;
    }

    m_enumerator->setAccept(m_delegate.receiver);
    m_owner = owner;
    m_delegate.observer->onEnumStart({info, m_enumerator->totalCount(), all, document}, owner);
    scheduleStep(0, &KxChartShapeEnumMgr::onStep);
    return true;
}

void KxChartShapeEnumMgr::stop(bool stopped)
{
    // All state is cleared before the observer hears of the end, so it may start another batch
    // from its callback.
    m_timer.stop();
    m_owner = nullptr;
    m_enumerator.reset();
    if (!m_delegate.observer)
        return;
    if (stopped)
        m_delegate.observer->onEnumStopped();
    else
        m_delegate.observer->onEnumFinished();
}

void KxChartShapeEnumMgr::onOwnerDestroyed(IShapeEnumNotify *owner)
{
    // While idle m_owner is null too, so without the first test a null owner would report the
    // finish of a batch that never ran.
    if (owner && owner == m_owner)
        onFinish();
}

void KxChartShapeEnumMgr::scheduleStep(int ms, Action action)
{
    // The observer may have called stop() from onEnumStart(); then no timer is armed.
    if (!isRunning())
        return;
    m_action = action;
    m_timer.start(ms);
}

void KxChartShapeEnumMgr::onStep()
{
    if (m_enumerator->step())
        scheduleStep(0, &KxChartShapeEnumMgr::onStep);
    else
        scheduleStep(FinishDelayMs, &KxChartShapeEnumMgr::onFinish);
}

void KxChartShapeEnumMgr::onFinish()
{
    stop(false);
}
