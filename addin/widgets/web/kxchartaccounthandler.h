#pragma once

#include "dizaver/kxjsapiaccounthandler.h"
#include "dizaver/kxwebviewasynjsobject.h"

/// "common.account" for a popup's page; its logout is the host's. The page object owns it.
class KxChartAccountHandler : public KxJSApiAccountHandler
{
public:
    explicit KxChartAccountHandler(KxWebViewAsynJSObject *page)
        : KxJSApiAccountHandler(page, page)
    {}
};
