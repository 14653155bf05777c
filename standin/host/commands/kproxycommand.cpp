#include "hullkit/kproxycommand.h"

#include <QVariant>

KProxyCommand::KProxyCommand(QObject *host, QObject *parent, Loader loader)
    : KCommand(host, parent)
    , m_loader(std::move(loader))
{}

void KProxyCommand::loadTarget()
{
    if (!m_target)
        m_target = m_loader();
}

void KProxyCommand::trigger()
{
    if (!isEnabled())
        return;
    loadTarget();
    if (!m_target)
        return;
    copyProperties(m_target);
    m_target->trigger();
}

#include "hullkit/moc_kproxycommand.cpp"
