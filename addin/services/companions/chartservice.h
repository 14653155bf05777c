#pragma once

#include "companions/iktilbochartservice.h"
#include "companions/iktilbocore.h"
#include "services/companions/companions.h"

/// The chart core's chart service; null without the core or the service.
inline IKTilboChartService *tilboChartService()
{
    IKTilboCore *core = tilboCore();
    return core ? core->chartService() : nullptr;
}
