#pragma once

#include "hullkit/kcommand.h"

#include <functional>

/// Stands for a command that is not made until it is needed. The target gets the proxy's properties when triggered.
class KProxyCommand : public KCommand
{
    Q_OBJECT
public:
    using Loader = std::function<KCommand *()>;

    KProxyCommand(QObject *host, QObject *parent, Loader loader);

    /// Null until loadTarget().
    KCommand *targetCommand() const { return m_target; }
    void loadTarget();
    void trigger() override;

private:
    Loader m_loader;
    QPointer<KCommand> m_target;
};
