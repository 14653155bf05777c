#pragma once

#include <QEvent>

class QObject;

/// A request to whichever container holds the sender. It starts out ignored; the one that acts accepts it.
class KCommonEvent : public QEvent
{
public:
    static constexpr auto ClosePopup = static_cast<QEvent::Type>(0x8001);

    explicit KCommonEvent(Type type)
        : QEvent(type)
    {
        ignore();
    }
};

/// Sends the event to the receiver and then to its parents until one accepts it. The walk ends at the receiver's
/// window unless acrossWindows is set.
bool sendPropagatedEvent(QObject *receiver, QEvent *event, bool acrossWindows);
