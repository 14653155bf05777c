#pragma once

#include "zmo/ikcoreobject.h"

class IKApplication;

namespace drawing {
struct Theme;
}

/// While it is engaged, the document keeps its views from reacting to what is done to it.
class IKDocumentGuard
{
public:
    /// 0 while the guard is not engaged.
    virtual int state() const = 0;
    virtual HRESULT engage() = 0;
    virtual void release() = 0;

protected:
    ~IKDocumentGuard() = default;
};

/// An open document. Query it for ISpreadsheetDocument, IPresentation or ITextDocument.
class IKDocument : public IKCoreObject
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x04};

    virtual IKApplication *application() = 0;
    /// Tells the document from the others of this run.
    virtual unsigned number() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual bool isCoEdited() const = 0;
    virtual const drawing::Theme *theme() = 0;
    virtual IKDocumentGuard *guard() = 0;
};
