#include "standin/host/core/idlenotifier.h"

#include <QCoreApplication>

#include <algorithm>

namespace standin {

constexpr int TurnIntervalMs = 50;

IdleNotifier::IdleNotifier()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(TurnIntervalMs);
    m_timer.callOnTimeout([this] { runTurn(); });
}

void IdleNotifier::registerReceiver(QObject *receiver, Mode mode)
{
    unregisterReceiver(receiver);
    const auto later = std::find_if(m_receivers.begin(), m_receivers.end(),
                                    [mode](const Receiver &other) { return other.mode > mode; });
    m_receivers.insert(later, {receiver, mode, true});
    wake();
}

void IdleNotifier::unregisterReceiver(QObject *receiver)
{
    const auto leaves = [receiver](const Receiver &other) { return !other.object || other.object == receiver; };
    m_receivers.erase(std::remove_if(m_receivers.begin(), m_receivers.end(), leaves), m_receivers.end());
}

void IdleNotifier::schedule()
{
    for (Receiver &receiver : m_receivers)
        receiver.due = true;
    wake();
}

void IdleNotifier::wake()
{
    if (!m_timer.isActive())
        m_timer.start();
}

IdleNotifier::Receiver *IdleNotifier::find(const QObject *object)
{
    const auto found = std::find_if(m_receivers.begin(), m_receivers.end(),
                                    [object](const Receiver &receiver) { return receiver.object == object; });
    return object && found != m_receivers.end() ? &*found : nullptr;
}

void IdleNotifier::runTurn()
{
    // Receivers come and go while they are served, so each is looked up anew.
    const QList<Receiver> served = m_receivers;
    for (const Receiver &entry : served) {
        Receiver *receiver = find(entry.object);
        if (!receiver || !std::exchange(receiver->due, false))
            continue;
        KIdleEvent event;
        QCoreApplication::sendEvent(entry.object, &event);
        receiver = find(entry.object);
        if (receiver && !event.completed) {
            receiver->due = true;
            wake();
        }
    }
}

} // namespace standin
