#pragma once

#include "os/variant.h"

class IKShapes;

enum class PresentationViewKind { Normal = 1, SlideSorter = 2, NotesPage = 3 };

class ISlide : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x20};

    /// From 1.
    virtual HRESULT getSlideIndex(int *index) = 0;
    virtual HRESULT getHidden(VARIANT_BOOL *hidden) = 0;
    virtual HRESULT getShapes(IKShapes **shapes) = 0;
};

/// All slides, or the selected ones.
class ISlides : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x21};

    virtual HRESULT getCount(int *count) = 0;
    /// From 1.
    virtual HRESULT getItem(int index, ISlide **slide) = 0;
};

/// The presentation app's face of a document.
class IPresentation : public IUnknown
{
public:
    static constexpr IID iid{0x4472049d, 0x94bf, 0x4940, 0x92, 0x6d, 0x4f, 0x38, 0xfe, 0xcf, 0x2a, 0x47};

    virtual HRESULT getSlides(ISlides **slides) = 0;
};

/// The face of a view that knows its slides.
class IPresentationView : public IUnknown
{
public:
    static constexpr IID iid{0x6206e15c, 0xdfc2, 0x4c7b, 0x97, 0x1d, 0xd7, 0x25, 0x9e, 0xa3, 0xfe, 0xa3};

    virtual HRESULT getSlideRange(ISlides **range) = 0;
    virtual HRESULT getViewType(PresentationViewKind *type) = 0;
};

/// The face of a view that knows how its window shows it.
class IPresentationWindowView : public IUnknown
{
public:
    static constexpr IID iid{0x447204cc, 0x94bf, 0x4940, 0x92, 0x6d, 0x4f, 0x38, 0xfe, 0xcf, 0x2a, 0x47};

    virtual HRESULT getViewKind(PresentationViewKind *kind) = 0;
};

class IPresentationWindow : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x22};

    virtual HRESULT getView(IUnknown **view) = 0;
};

/// The presentation app's face of the application.
class IPresentationApplication : public IUnknown
{
public:
    static constexpr IID iid{0x44720442, 0x94bf, 0x4940, 0x92, 0x6d, 0x4f, 0x38, 0xfe, 0xcf, 0x2a, 0x47};

    virtual HRESULT getPresentationWindow(IPresentationWindow **window) = 0;
};
