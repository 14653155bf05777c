#pragma once

#include <QEvent>

class QObject;

/// Tells a registered object that the user has paused. A receiver with work left clears `completed`.
class KIdleEvent : public QEvent
{
public:
    static constexpr auto Type = static_cast<QEvent::Type>(0x8002);

    KIdleEvent()
        : QEvent(Type)
    {}

    bool completed = true;
};

/// Sends one KIdleEvent after input, a document change or a registration, and more only to receivers that ask.
class KIdleNotifier
{
public:
    /// Late receivers are served after the normal ones.
    enum Mode { Normal = 0, Late = 1 };

    virtual ~KIdleNotifier() = default;

    virtual void registerReceiver(QObject *receiver, Mode mode) = 0;
    virtual void unregisterReceiver(QObject *receiver) = 0;
};
