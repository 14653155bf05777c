#pragma once

#include "hullkit/kidlenotifier.h"

#include <QList>
#include <QPointer>
#include <QTimer>

namespace standin {

/// Runs no timer unless something has happened or a receiver has work left.
class IdleNotifier : public KIdleNotifier
{
public:
    IdleNotifier();

    void registerReceiver(QObject *receiver, Mode mode) override;
    void unregisterReceiver(QObject *receiver) override;

    /// Gives every receiver a turn soon.
    void schedule();

private:
    struct Receiver
    {
        QPointer<QObject> object;
        Mode mode;
        bool due;
    };

    void wake();
    void runTurn();
    Receiver *find(const QObject *object);

    QList<Receiver> m_receivers;
    QTimer m_timer;
};

} // namespace standin
