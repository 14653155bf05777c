#pragma once

#include "os/variant.h"

namespace drawing {
class AbstractShape;
}
namespace oldapi {
class ZmoChart;
}

/// Only the suite's own charts are of type Chart; dynamic charts, maps and web charts are web objects.
enum class ShapeType { Mixed = -2, Chart = 3, TextBox = 17, WebObject = 26 };

/// A shape of a document. Once the shape is gone, every call fails.
class IKShape : public IUnknown
{
public:
    static constexpr IID iid{0x65e6b21b, 0xd3fb, 0x4423, 0xae, 0x05, 0x29, 0xef, 0xeb, 0xb9, 0x52, 0x7c};

    virtual HRESULT getId(int *id) = 0;
    virtual HRESULT getType(ShapeType *type) = 0;
    virtual HRESULT getChart(oldapi::ZmoChart **chart) = 0;
};

/// The face of a shape that leads to the drawing layer.
class IKDrawingObject : public IUnknown
{
public:
    static constexpr IID iid{0x73a363fb, 0x84d7, 0x48b7, 0xb4, 0x1b, 0x7c, 0xc6, 0x8b, 0x16, 0x4b, 0xf8};

    /// Valid for as long as the shape is held.
    virtual drawing::AbstractShape *abstractShape() = 0;
};

/// The shapes of a sheet or a slide.
class IKShapes : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x06};

    virtual HRESULT getCount(int *count) = 0;
    /// From 1.
    virtual HRESULT getItem(int index, IKShape **shape) = 0;
};
