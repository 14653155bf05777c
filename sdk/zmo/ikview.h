#pragma once

#include "os/com.h"

#include <QRect>

class IKSelection;

/// The upper half of a view's state: what is selected in it.
enum class ViewStateKind : unsigned { Nothing = 0, Cells = 2, Shapes = 4, Chart = 6 };

/// The view of a document. Query it for ISheetView, IPresentationView or IPresentationWindowView.
class IKView : public IUnknown
{
public:
    static constexpr IID iid{0x44720454, 0x94bf, 0x4940, 0x92, 0x6d, 0x4f, 0x38, 0xfe, 0xcf, 0x2a, 0x47};

    virtual IKSelection *selection() = 0;
    /// A ViewStateKind in the upper 16 bits.
    virtual quint32 state() const = 0;
    /// The visible part of the document, in screen coordinates.
    virtual QRect screenRect() const = 0;
    /// Draws the document anew.
    virtual void refresh() = 0;
};
