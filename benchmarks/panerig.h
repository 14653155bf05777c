#pragma once

#include "support/testhost.h"

/// The host with the task pane open on the sample's selected chart, and the store's templates listed in it.
class PaneRig
{
public:
    PaneRig();

    TestHost host;
    QWidget *const pane;
};
