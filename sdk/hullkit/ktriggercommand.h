#pragma once

#include "hullkit/kcommand.h"

/// A command that a plain button stands for.
class KTriggerCommand : public KCommand
{
    Q_OBJECT
public:
    using KCommand::KCommand;
};
