#include "services/document/hostaccess.h"

#include "hullkit/kcommandfactory.h"
#include "hullkit/kcommands.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "plinth/zm_comptr.h"
#include "services/host/client.h"
#include "zmo/ikapplication.h"
#include "zmo/ikdocument.h"
#include "zmo/ikselection.h"
#include "zmo/ikshape.h"
#include "zmo/ikview.h"

using plinth::query;
using plinth::zm_comptr;

static KxMainWindow *currentMainWindow()
{
    const KxApplication *application = KxApplication::instance();
    return application ? application->currentMainWindow() : nullptr;
}

KCommand *addCommandToWindow(KxMainWindow *window, const QString &factoryName, const QString &commandName)
{
    KCommands *table = window ? window->commands() : nullptr;
    KCommand *command = table ? KCommandFactory::createCommand(factoryName, window, table) : nullptr;
    if (command)
        table->addCommand(commandName, command);
    return command;
}

KCommand *findCommandInWindow(KxMainWindow *window, const QString &name)
{
    const KCommands *table = window ? window->commands() : nullptr;
    return table ? table->command(name) : nullptr;
}

KCommand *findCommandInCurrentWindow(const QString &name)
{
    return findCommandInWindow(currentMainWindow(), name);
}

IKApplication *coreApplication()
{
    const KxApplication *application = KxApplication::instance();
    return application ? application->coreApplication() : nullptr;
}

IKDocument *activeDocument()
{
    IKApplication *application = coreApplication();
    return application ? application->activeDocument() : nullptr;
}

IKCoreObject *activeCoreObject()
{
    IKApplication *application = coreApplication();
    return application ? application->activeCoreObject() : nullptr;
}

IKView *activeView()
{
    IKCoreObject *document = activeCoreObject();
    return document ? document->activeView() : nullptr;
}

IKSelection *activeSelection()
{
    IKApplication *application = coreApplication();
    return application ? application->selection() : nullptr;
}

HRESULT selectionShapeRange(IKSelection *selection, IKShapeRange **range)
{
    if (!selection || !range)
        return E_INVALIDARG;

    VARIANT_BOOL hasChildren = VARIANT_FALSE;
    if (FAILED(selection->hasChildShapeRange(&hasChildren)))
        return E_FAIL;
    zm_comptr<IKSelectionRange> selected;
    const HRESULT result =
        hasChildren ? selection->getChildShapeRange(selected.put()) : selection->getShapeRange(selected.put());
    if (FAILED(result) || !selected)
        return E_FAIL;

    ShapeRangeKind kind = ShapeRangeKind::Shapes;
    selected->getKind(&kind);
    auto shapes = query<IKShapeRange>(selected);
    if (kind == ShapeRangeKind::Cells || !shapes)
        return E_FAIL;
    *range = shapes.detach();
    return S_OK;
}

HRESULT getSingleSelectedShape(IKSelection *selection, IKShape **shape)
{
    if (!selection || !shape)
        return E_INVALIDARG;

    zm_comptr<IKShapeRange> range;
    int count = 0;
    if (FAILED(selectionShapeRange(selection, range.put())) || FAILED(range->getCount(&count)) || count != 1)
        return E_FAIL;
    zm_comptr<IKShape> item;
    if (FAILED(range->getItem(0, item.put())) || !item)
        return E_FAIL;
    *shape = item.detach();
    return S_OK;
}

bool isUsableDocument(IKDocument *document)
{
    IKApplication *application = coreApplication();
    const IKDocuments *documents = application ? application->documents() : nullptr;
    if (!document || !documents)
        return false;
    for (int index = 0; index < documents->count(); ++index) {
        if (documents->item(index) == document)
            return document->state() == 0;
    }
    return false;
}

static bool isDocumentOf(IKDocument *document, ProductCode product)
{
    const IKApplication *application = document ? document->application() : nullptr;
    return application && application->productCode() == product;
}

bool isOrvDocument(IKDocument *document)
{
    return isDocumentOf(document, ProductCode::WordProcessor);
}

bool isQelDocument(IKDocument *document)
{
    return isDocumentOf(document, ProductCode::Spreadsheet);
}

bool isVyxDocument(IKDocument *document)
{
    return isDocumentOf(document, ProductCode::Presentation);
}

HRESULT activePresentationView(IKApplication *application, IUnknown **view)
{
    const auto presentationApp = query<IPresentationApplication>(application);
    zm_comptr<IPresentationWindow> window;
    if (!presentationApp || FAILED(presentationApp->getPresentationWindow(window.put())) || !window)
        return E_FAIL;
    return window->getView(view);
}

HRESULT currentSlide(ISlide **slide)
{
    zm_comptr<IUnknown> view;
    if (FAILED(activePresentationView(coreApplication(), view.put())))
        return E_FAIL;
    const auto presentationView = query<IPresentationView>(view);
    zm_comptr<ISlides> range;
    int count = 0;
    if (!presentationView || FAILED(presentationView->getSlideRange(range.put())) || !range
        || FAILED(range->getCount(&count)) || count <= 0)
        return E_FAIL;
    return range->getItem(count, slide);
}

bool activeViewKind(PresentationViewKind &kind)
{
    if (!isVyxApp())
        return false;
    const KxMainWindow *window = currentMainWindow();
    const auto view = query<IPresentationWindowView>(window ? window->getActiveCoreView() : nullptr);
    if (!view)
        return false;
    view->getViewKind(&kind);
    return true;
}

bool isNormalView()
{
    const auto view = query<IPresentationView>(activeView());
    PresentationViewKind type{};
    return view && SUCCEEDED(view->getViewType(&type)) && type == PresentationViewKind::Normal;
}
