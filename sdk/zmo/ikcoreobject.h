#pragma once

#include "os/com.h"

#include <QString>

class IKCoreObject;
class IKView;

/// What a core object tells its filters.
struct zmoNotify
{
    enum class Kind { Changed, Destroy };

    Kind kind;
    IKCoreObject *sender;
};

/// Listens to core objects. A handler answers 1 to let the notification go on.
class IKCoreNotifyFilter
{
public:
    virtual int OnFilterNotify(zmoNotify *notification) = 0;

protected:
    ~IKCoreNotifyFilter() = default;
};

/// Makes one undo step of a document's changes. Transactions nest; the outermost one names the step.
class IKTransactionTool : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x02};

    virtual HRESULT begin() = 0;
    virtual HRESULT commit(const QString &name) = 0;
    virtual HRESULT rollback() = 0;
};

/// The core of an open document.
class IKCoreObject : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x03};

    /// 0 while the document is open.
    virtual int state() const = 0;
    virtual IKView *activeView() = 0;
    virtual IKTransactionTool *transactionTool() = 0;
    virtual void addNotifyFilter(IKCoreNotifyFilter *filter) = 0;
    virtual void removeNotifyFilter(IKCoreNotifyFilter *filter) = 0;
};
