/*
 * Answers from the document's selection at the time of the call. Shapes come first: cells decide
 * the kind only when no shape is selected.
 */
#include "standin/host/objectmodel/selectionobject.h"

#include "standin/host/objectmodel/shapeobject.h"

namespace standin {

HRESULT SelectionObject::getShapeRange(IKSelectionRange **range)
{
    return shapeIds().isEmpty() && !hasCells() ? E_FAIL : handOut(this, range);
}

HRESULT SelectionObject::collapse()
{
    if (!document())
        return E_FAIL;
    document()->selectShapes({});
    return S_OK;
}

HRESULT SelectionObject::getKind(ShapeRangeKind *kind)
{
    return answer(shapeIds().isEmpty() ? ShapeRangeKind::Cells : ShapeRangeKind::Shapes, kind);
}

HRESULT SelectionObject::getItem(int index, IKShape **shape)
{
    // This index counts from 0. Outside the list value() gives 0, which is then looked up as an
    // id.
    return handOut(owner()->shape(shapeIds().value(index)), shape);
}

} // namespace standin
