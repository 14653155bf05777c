#pragma once

#include <QObject>
#include <QPointer>

#include <utility>

/// A callback that does nothing once its context is gone: `KContextBinder(this, [this](int value) { ... })`.
template<typename Callable>
class KContextBinder
{
public:
    KContextBinder(const QObject *context, Callable callable)
        : m_context(context)
        , m_callable(std::move(callable))
    {}

    template<typename... Arguments>
    void operator()(Arguments &&...arguments) const
    {
        if (m_context)
            m_callable(std::forward<Arguments>(arguments)...);
    }

private:
    QPointer<const QObject> m_context;
    Callable m_callable;
};
