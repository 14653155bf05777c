#pragma once

#include "hullkit/kformattransguard.h"

#include <optional>

/// The format transaction that the host holds open around several changes. While it runs, a change joins it, and
/// may rename it, instead of starting its own.
class KFormatStaticTransGuard
{
public:
    static KFormatStaticTransGuard *instance();

    bool isRunning() const { return m_guard && m_guard->isStarted(); }
    void setDescript(const QString &description);

    void start(IKApplication *application, const QString &description);
    void end(bool commit);

private:
    std::optional<KFormatTransGuard> m_guard;
};
