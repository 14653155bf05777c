#pragma once

#include "os/variant.h"

class IKShape;

enum class ShapeRangeKind { Shapes = 1, Cells = 4 };

/// Some shapes of one sheet, slide or text.
class IKShapeRange : public IUnknown
{
public:
    static constexpr IID iid{0x38156503, 0x79c0, 0x444c, 0xbd, 0x1c, 0xc8, 0xd9, 0xfa, 0x34, 0x76, 0x9c};

    virtual HRESULT getCount(int *count) = 0;
    /// From 0.
    virtual HRESULT getItem(int index, IKShape **shape) = 0;
};

/// What a selection covers. Unless that is cells, it can be queried for IKShapeRange.
class IKSelectionRange : public IUnknown
{
public:
    static constexpr IID iid{0xcafd066b, 0xb256, 0x40ed, 0x8f, 0x6a, 0x83, 0x3e, 0x05, 0x7c, 0x46, 0xe2};

    virtual HRESULT getKind(ShapeRangeKind *kind) = 0;
};

/// The selection of a view.
class IKSelection : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x05};

    /// Whether shapes inside a group are selected.
    virtual HRESULT hasChildShapeRange(VARIANT_BOOL *answer) = 0;
    virtual HRESULT getChildShapeRange(IKSelectionRange **range) = 0;
    virtual HRESULT getShapeRange(IKSelectionRange **range) = 0;
    /// From 1.
    virtual HRESULT getShape(int index, IKShape **shape) = 0;
    /// Lets go of the selected shapes, so that what is inserted next does not replace them.
    virtual HRESULT collapse() = 0;
};
