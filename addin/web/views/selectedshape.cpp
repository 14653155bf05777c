/*
 * Goes from an object to its main window, that window's active view and the view's selection. The
 * shape stays null if there is no window or no view.
 */
#include "web/views/selectedshape.h"

#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "services/document/hostaccess.h"
#include "zmo/ikview.h"

plinth::zm_comptr<IKShape> singleSelectedShapeIn(const QObject *object)
{
    const KxMainWindow *window = KxApplication::instance()->findRelativeMainWindowX(object);
    IKView *view = window ? window->getActiveCoreView() : nullptr;
    plinth::zm_comptr<IKShape> shape;
    if (view)
        getSingleSelectedShape(view->selection(), shape.put());
    return shape;
}
