/*
 * Tells what is selected, where the canvas lies on the screen and which kind of view is shown.
 * Selection and view kind come from the document. Position and repainting go to the active view of
 * the current main window, without asking which document this object belongs to.
 */
#include "standin/host/objectmodel/viewobject.h"

#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "standin/host/objectmodel/pageobject.h"
#include "standin/host/objectmodel/selectionobject.h"

namespace standin {
namespace {

QWidget *canvas()
{
    const KxMainWindow *window = KxApplication::instance()->currentMainWindow();
    return window ? window->getActiveView() : nullptr;
}

ViewStateKind stateKind(const Document &document)
{
    // Cells are looked at only when no shape is selected.
    if (document.selection().shapeIds.isEmpty())
        return document.selection().cells.isValid() ? ViewStateKind::Cells : ViewStateKind::Nothing;
    const Shape *shape = document.selectedShape();
    return shape && shape->chart ? ViewStateKind::Chart : ViewStateKind::Shapes;
}

} // namespace

IKSelection *ViewObject::selection()
{
    return owner()->selection();
}

quint32 ViewObject::state() const
{
    // The kind fills the upper 16 bits and the lower ones stay 0: a kind of value 3 would give
    // 0x30000.
    return document() ? quint32(stateKind(*document())) << 16 : 0;
}

QRect ViewObject::screenRect() const
{
    const QWidget *widget = canvas();
    // Without a canvas the rectangle is empty, not a failure.
    return widget ? QRect(widget->mapToGlobal(QPoint()), widget->size()) : QRect();
}

void ViewObject::refresh()
{
    if (QWidget *widget = canvas())
        widget->update();
}

HRESULT ViewObject::getSlideRange(ISlides **range)
{
    return handOut(owner()->selectedSlides(), range);
}

HRESULT ViewObject::getViewKind(PresentationViewKind *kind)
{
    return document() ? answer(PresentationViewKind(document()->mode().view), kind) : E_FAIL;
}

} // namespace standin
