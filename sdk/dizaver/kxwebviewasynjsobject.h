#pragma once

#include "dizaver/kxwebviewcontainer.h"
#include "dizaver/kxwebviewjsapihandler.h"

/// The object behind a page's `plotbay.call`, which can also call the page. A child of the page's container.
class KxWebViewAsynJSObject : public KxWebViewJSApiHandler
{
    Q_OBJECT

public:
    explicit KxWebViewAsynJSObject(KxWebViewContainer *container);

    /// See KxWebViewContainer::callPageFunction().
    void callbackToJS(const QString &function, const QString &text, bool waitForPage = true);

    /// Registers the sub-handlers. Called once, when the container adopts the object.
    virtual void initHandlers() {}

    KxWebViewContainer *container() const { return m_container; }

private:
    QPointer<KxWebViewContainer> m_container;
};
