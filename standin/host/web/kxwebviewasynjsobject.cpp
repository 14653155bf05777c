/*
 * Base of the script interfaces that can also call functions in their page. Such calls go through
 * the container and are dropped if there is none.
 */
#include "dizaver/kxwebviewasynjsobject.h"

KxWebViewAsynJSObject::KxWebViewAsynJSObject(KxWebViewContainer *container)
    : KxWebViewJSApiHandler(container)
    , m_container(container)
{}

void KxWebViewAsynJSObject::callbackToJS(const QString &function, const QString &text, bool waitForPage)
{
    if (m_container)
        m_container->callPageFunction(function, text, waitForPage);
}

#include "dizaver/moc_kxwebviewasynjsobject.cpp"
