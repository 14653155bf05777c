#pragma once

#include "os/variant.h"

class IKShapes;

/// A sheet. The same sheet is always the same object.
class IWorksheet : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x10};

    virtual HRESULT getNumber(int *number) = 0;
    virtual HRESULT getVisible(VARIANT_BOOL *visible) = 0;
    virtual HRESULT getProtected(VARIANT_BOOL *isProtected) = 0;
    virtual HRESULT getChartObjects(IKShapes **objects) = 0;
};

/// Some cells of a sheet.
class ICellRange : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x11};

    /// Whether a chart could be made of the cells, or of the block around a single one.
    virtual bool hasChartData() const = 0;
};

/// The spreadsheet's face of a document.
class ISpreadsheetDocument : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x12};

    virtual int sheetCount() const = 0;
    /// From 0.
    virtual IWorksheet *sheet(int index) = 0;
    virtual IWorksheet *activeSheet() = 0;
    /// The selected cells of the active sheet.
    virtual ICellRange *selectedCells() = 0;
};

/// The spreadsheet's face of a view.
class ISheetView : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x13};

    virtual IWorksheet *currentSheet() = 0;
};
