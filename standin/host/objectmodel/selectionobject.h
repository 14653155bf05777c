/*
 * One object is the selection, its shape range and its cell range, so getShapeRange() can hand out
 * the object itself. It stores no ids or cells but reads them from the document whenever they are
 * needed.
 */
#pragma once

#include "standin/host/objectmodel/documentpart.h"
#include "zmo/ikselection.h"

namespace standin {

/// The selection, and the ranges that it gives: they follow it as it changes.
class SelectionObject : public DocumentPart<IKSelection, IKSelectionRange, IKShapeRange, ICellRange>
{
public:
    using DocumentPart::DocumentPart;

    // The stand-in has no groups.
    HRESULT hasChildShapeRange(VARIANT_BOOL *has) override { return answer(VARIANT_FALSE, has); }
    HRESULT getChildShapeRange(IKSelectionRange **) override { return E_FAIL; }
    HRESULT getShapeRange(IKSelectionRange **range) override;
    // Counts from 1, unlike getItem(): getShape(1) reads the id at position 0.
    HRESULT getShape(int index, IKShape **shape) override { return getItem(index - 1, shape); }
    HRESULT collapse() override;

    HRESULT getKind(ShapeRangeKind *kind) override;
    // Counts shapes only, so a selection of cells alone answers 0.
    HRESULT getCount(int *count) override { return answer(shapeIds().size(), count); }
    HRESULT getItem(int index, IKShape **shape) override;
    bool hasChartData() const override { return document() && document()->selectedData(); }

private:
    // Without a document the list is empty, so getCount() answers 0 instead of failing.
    QVector<int> shapeIds() const { return document() ? document()->selection().shapeIds : QVector<int>(); }
    bool hasCells() const { return document() && document()->selection().cells.isValid(); }
};

} // namespace standin
