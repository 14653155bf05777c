#pragma once

#include "os/com.h"

class IKCoreObject;
class IKDocument;
class IKSelection;

enum class ProductCode : unsigned { WordProcessor = 0x80000117, Spreadsheet = 0x800002a1, Presentation = 0x80000401 };

/// The open documents.
class IKDocuments
{
public:
    virtual int count() const = 0;
    /// From 0.
    virtual IKDocument *item(int index) const = 0;

protected:
    ~IKDocuments() = default;
};

/// The root of the object model.
///
/// Throughout the model, an object that is returned belongs to the host and may be null, while an object that is
/// written to an out parameter carries a reference for the caller. Everything runs on the UI thread.
class IKApplication : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x01};

    virtual ProductCode productCode() const = 0;
    /// 0 while the application takes editing commands.
    virtual int state() const = 0;
    virtual IKDocuments *documents() = 0;
    virtual IKDocument *activeDocument() = 0;
    virtual IKCoreObject *activeCoreObject() = 0;
    virtual IKSelection *selection() = 0;
    /// The window that shows the active document; fails while there is none.
    virtual HRESULT getActiveWindow(IUnknown **window) = 0;
};
