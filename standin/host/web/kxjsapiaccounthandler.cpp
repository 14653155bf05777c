/*
 * Signs the user out when a page asks for it, and then reports success to the page function that
 * the call names as its callback.
 */
#include "dizaver/kxjsapiaccounthandler.h"

#include "dizaver/kxcommonjsapi.h"
#include "standin/host/core/account.h"
#include "standin/host/core/hostapplication.h"

KxJSApiAccountHandler::KxJSApiAccountHandler(QObject *parent, KxWebViewAsynJSObject *page)
    : KxWebViewJSApiHandler(parent)
    , m_page(page)
{}

void KxJSApiAccountHandler::logout(KxWebViewJSContext &context)
{
    // Whoever hears of the change may close the page.
    const QPointer page = m_page;
    standin::HostApplication::instance()->account()->signOut();
    // The local copy is tested because the page may own this handler, so that m_page would be gone
    // along with it.
    if (page)
        page->callbackToJS(context.getValue("callback").toString(), dizaver::KxCommonJsApi::formatResult(true));
}

#include "dizaver/moc_kxjsapiaccounthandler.cpp"
