#include "services/document/jsapiservice.h"

#include "dizaver/ktilbojsapihost.h"

QVariant callTilboJsApiService(KJsApiNotify *notify, const QString &method, const QVariantMap &args)
{
    return KTilboJsApiHost::instance()->callToPlugin(notify, "tilbojsapiservice", method, args);
}
