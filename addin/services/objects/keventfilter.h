#pragma once

#include <QObject>

#include <functional>

/// Runs a function on the events of one object, whose child it is. The function answers true to consume an event.
class KEventFilter : public QObject
{
public:
    using Handler = std::function<bool(QObject *watched, QEvent *event)>;

    /// Installs itself on the watched object.
    KEventFilter(QObject *watched, Handler handler)
        : QObject(watched)
        , m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override { return m_handler(watched, event); }

private:
    Handler m_handler;
};
