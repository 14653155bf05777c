#pragma once

#include "hullkit/kcommand.h"

/// A command that is on, off or mixed.
class KCheckBoxCommand : public KCommand
{
    Q_OBJECT
public:
    using KCommand::KCommand;

    int checkState() const { return m_checkState; }
    void setCheckState(int state);

private:
    int m_checkState = 0;
};
