#include "services/document/fillseries.h"

#include "companions/iktilbochartservice.h"
#include "companions/iktilboresfunction.h"
#include "services/companions/chartservice.h"
#include "services/companions/companions.h"

static bool hasFillSeriesExtension()
{
    const IKTilboCore *core = tilboCore();
    return core && core->supportedExtensions().contains("qelfillSeries");
}

IKTilboResFunction *fillSeriesFunction()
{
    return hasFillSeriesExtension() ? dynamic_cast<IKTilboResFunction *>(tilboCore()->extensionObject(0)) : nullptr;
}

bool canFillSeries()
{
    if (!hasFillSeriesExtension())
        return false;
    IKTilboChartService *service = tilboChartService();
    return !service || !service->isChartSelected();
}

int isFillSeriesActive()
{
    IKTilboResFunction *function = fillSeriesFunction();
    return function ? function->state() : 0;
}

int notifyFillSeriesTypeChanged(QObject *dialog)
{
    IKTilboResFunction *function = fillSeriesFunction();
    return function ? function->onChartTypeChanged(dialog) : 0;
}

HRESULT applyFillSeries(QObject *dialog, int value)
{
    IKTilboResFunction *function = fillSeriesFunction();
    return function ? function->apply(dialog, value) : E_FAIL;
}
