#include "web/jsapi/kjscallresult.h"

#include "dizaver/jsonhelper.h"

void setCallError(KxWebViewJSContext &context, const QString &text)
{
    context.setResultValue("callstatus", "error");
    context.setResultValue("errormsg", text);
}

QVariantMap statusMap(bool ok)
{
    return {{"status", ok ? "ok" : "error"}};
}

QString callbackName(const KxWebViewJSContext &context)
{
    return context.getValue("callback").toString();
}

KxWebViewJSContext makeCallContext(const QString &callback, const QVariantMap &parameters)
{
    const QVariantMap call{{"callback", callback}, {"params", QVariantList{parameters}}};
    KxWebViewJSContext context;
    context.parse(ConvertJsonHelper::jsonSerialize(ConvertJsonHelper::variantToJson(call)));
    return context;
}
