/*
 * Tells whether the selection can feed a chart, and builds a chart from the host's own data
 * source. The check reads the view's state and turns to the spreadsheet only for selected cells;
 * the creation borrows a provider from the chart service for a single call.
 */
#include "services/document/datasource.h"

#include "plinth/zm_comptr.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "zmo/ikcoreobject.h"
#include "zmo/ikview.h"
#include "zmo/kcharthostdatasourceprovider.h"
#include "zmo/spreadsheet.h"

static bool selectedCellsHoldData()
{
    const auto spreadsheet = plinth::query<ISpreadsheetDocument>(activeCoreObject());
    const ICellRange *cells = spreadsheet ? spreadsheet->selectedCells() : nullptr;
    return cells && cells->hasChartData();
}

bool isQelDataSourceValid()
{
    const IKView *view = activeView();
    if (!view)
        return false;
    // The kind lies above the low 16 bits: a state of 0x30005 gives 3.
    const auto kind = ViewStateKind(view->state() >> 16);
    return kind == ViewStateKind::Chart || (kind == ViewStateKind::Cells && selectedCellsHoldData());
}

std::unique_ptr<IKWorkingChart> createChartFromHostData(int chartType)
{
    IKTilboChartService *service = tilboChartService();
    const KDataSourceProviderPair source = service ? service->hostDataSourceProvider() : KDataSourceProviderPair();
    // Without a service the pair is empty, so this test also guards the use of the service below.
    if (!source.provider)
        return nullptr;
    auto chart = service->createChartFromDataSource(chartType, source.provider);
    // Runs after the creation call even if that gave no chart, so the provider is not left behind.
    if (source.release)
        source.release(source.provider);
    return chart;
}

void releaseDataSourceProvider(chart::transport::KChartHostDataSourceProvider *provider)
{
    // Needs the full type included above; with a mere forward declaration the destructor would not
    // be known here.
    delete provider;
}
