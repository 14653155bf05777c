#include "web/jsapi/templatedownload.h"

#include "dizaver/kxcommonjsapi.h"
#include "services/objects/kcontextbinder.h"
#include "web/jsapi/kjscallresult.h"

using dizaver::KxCommonJsApi;

std::optional<TemplateDownload> TemplateDownload::fromCall(KxWebViewJSContext &context)
{
    const QVariantMap args = KxCommonJsApi::parseContextArgs(context);
    for (const char *key : {"id", "url"}) {
        if (args[key].toString().isEmpty()) {
            setCallError(context, QString("parameter of '%1' is empty").arg(key));
            return std::nullopt;
        }
    }
    return TemplateDownload{.callback = callbackName(context),
                            .id = args["id"].toString(),
                            .urls = QStringList(args["url"].toString()) + args["cdnUrlList"].toStringList(),
                            .resType = args["resType"].toString(),
                            .isThemeOverride = args.value("isThemeOverride", true).toBool(),
                            .reportParams = args["reportParams"].toMap()};
}

PercentCallback TemplateDownload::progressTo(KxWebViewAsynJSObject *page) const
{
    return KContextBinder(page, [page, id = id](int percent) {
        page->callbackToJS("onDownloadProgress",
                           KxCommonJsApi::formatResult(QVariantMap{{"id", id}, {"progress", percent}}));
    });
}

DownloadErrorCallback TemplateDownload::failureTo(KxWebViewAsynJSObject *page, const QVariantMap &members) const
{
    return KContextBinder(page, [page, callback = callback, members](const KDownloadErrorInfo &error) {
        QVariantMap answer{{"status", "error"},
                           {"url", error.url},
                           {"errorCode", error.errorCode},
                           {"StatusCode", error.statusCode},
                           {"description", error.description}};
        answer.insert(members);
        page->callbackToJS(callback, KxCommonJsApi::formatResult(answer));
    });
}
