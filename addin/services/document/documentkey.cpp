#include "services/document/documentkey.h"

#include "hullkit/kxmainwindow.h"
#include "plinth/zm_comptr.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "services/host/client.h"
#include "zmo/ikapplication.h"
#include "zmo/ikdocument.h"
#include "zmo/ikshape.h"
#include "zmo/ikview.h"
#include "zmo/spreadsheet.h"

namespace {

int activeSheetNumber(const KxMainWindow *mainWindow)
{
    constexpr int unknownSheet = -1;

    const auto view = plinth::query<ISheetView>(mainWindow->getActiveCoreView());
    IWorksheet *sheet = view ? view->currentSheet() : nullptr;
    int number = unknownSheet;
    return sheet && SUCCEEDED(sheet->getNumber(&number)) ? number : unknownSheet;
}

} // namespace

QString documentKey(KxMainWindow *mainWindow)
{
    IKApplication *application = mainWindow ? KMainWindow::getCoreApplication(mainWindow) : nullptr;
    plinth::zm_comptr<IKShape> shape;
    if (!application || FAILED(getSingleSelectedShape(application->selection(), shape.put())))
        return {};

    IKTilboChartService *service = tilboChartService();
    if (!service || !service->isNormalChartSelected(shape.get()))
        return {};

    int shapeId = 0;
    const IKDocument *document = application->activeDocument();
    if (FAILED(shape->getId(&shapeId)) || !document)
        return {};

    if (isQelApp())
        return QString("%1_%2_%3").arg(document->number()).arg(activeSheetNumber(mainWindow)).arg(shapeId);
    return QString("%1_%2").arg(document->number()).arg(shapeId);
}
