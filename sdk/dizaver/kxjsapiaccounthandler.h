#pragma once

#include "dizaver/kxwebviewasynjsobject.h"

/// The page calls under "common.account".
class KxJSApiAccountHandler : public KxWebViewJSApiHandler
{
    Q_OBJECT

public:
    KxJSApiAccountHandler(QObject *parent, KxWebViewAsynJSObject *page);

public slots:
    /// Signs the user out and then calls the page's "callback", if it named one.
    virtual void logout(KxWebViewJSContext &context);

private:
    QPointer<KxWebViewAsynJSObject> m_page;
};
