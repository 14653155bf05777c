#include "hullkit/kcheckboxcommand.h"

void KCheckBoxCommand::setCheckState(int state)
{
    if (std::exchange(m_checkState, state) != state)
        notifyChanged();
}

#include "hullkit/moc_kcheckboxcommand.cpp"
