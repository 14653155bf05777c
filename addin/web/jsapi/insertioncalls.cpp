#include "web/jsapi/kctchartwebviewjsapibase.h"

#include "hullkit/kformatstatictransguard.h"
#include "hullkit/ktranspreview.h"
#include "hullkit/kxapplication.h"
#include "services/companions/chartservice.h"
#include "services/companions/companions.h"
#include "services/document/applyresource.h"
#include "services/document/ktilbotransactionhelper.h"
#include "services/objects/kcontextbinder.h"
#include "services/paths/datafolders.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/state/sharedparams.h"
#include "web/jsapi/chartarguments.h"
#include "web/jsapi/kjscallresult.h"
#include "web/jsapi/templatedownload.h"
#include "zorbit/app.h"

bool KCTWebViewJsApiBase::checkDataSourceOrTell()
{
    if (isDataSourceValid())
        return true;
    KxApplication::instance()->messageBox(
        tr("To create a chart, select the cells that contain the data you'd like to use. If you have names for the "
           "rows and columns and you'd like to use them as labels, include them in you selection.",
           "EmptyCell"),
        KxApplication::WarningBox);
    return false;
}

bool KCTWebViewJsApiBase::requireDataSource(KxWebViewJSContext &context)
{
    // The modal box runs an event loop, in which the page may close.
    const QPointer guard(this);
    if (checkDataSourceOrTell())
        return true;
    if (guard) {
        context.setResultValue("result", "1");
        context.setResultValue("msg", "current datasource range invalid.");
    }
    return false;
}

void KCTWebViewJsApiBase::orvInsertChart(KxWebViewJSContext &context)
{
    if (requireDataSource(context))
        applyDataServiceChart(parseContextArgs(context));
}

void KCTChartWebViewJsApiBase::insertChart(KxWebViewJSContext &context)
{
    if (!requireDataSource(context))
        return;
    const int type = requireChartType(context);
    if (!type)
        return;

    const QString description = zorbit::kCachedTr("zmo_chart", "Change Chart Type", "CHART_ChartType", -1);
    KFormatTransGuard transaction(KxApplication::instance()->coreApplication(), description, true);
    KFormatStaticTransGuard *shared = KFormatStaticTransGuard::instance();
    if (shared->isRunning())
        shared->setDescript(description);
    else
        transaction.start();

    IKTilboChartService *service = tilboChartService();
    const bool inserted = service && service->insertChart(type, chartStyleOf(parseContextArgs(context)));
    if (inserted) {
        if (KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance())
            state->notifyChartTypeChanged();
        if (!shared->isRunning())
            transaction.commit();
    }
    setResult(context, statusMap(inserted));
}

std::optional<TemplateDownload> KCTChartWebViewJsApiBase::prepareOnlineChart(KxWebViewJSContext &context)
{
    IKTilboCore *core = tilboCore();
    if (!core || !core->qhAlgo()) {
        setCallError(context, core ? "cannot get ikTilboCoreQhAlgo" : "cannot get tilbocore");
        return std::nullopt;
    }
    if (!requireDataSource(context))
        return std::nullopt;

    std::optional<TemplateDownload> download = TemplateDownload::fromCall(context);
    if (download) {
        endInDocPreview();
        reportParamsRegistry()[download->id] = download->reportParams;
    }
    return download;
}

void KCTChartWebViewJsApiBase::insertOnlineChart(KxWebViewJSContext &context)
{
    const std::optional<TemplateDownload> download = prepareOnlineChart(context);
    if (!download)
        return;

    const auto insert = [this, download = *download](const QString &path) {
        const QPointer guard(this);
        IKTilboChartService *service = tilboChartService();
        const bool inserted = service && service->canInsertChartType(service->chartTypeFromName(download.resType))
                              && applyOnlineChart(this, path, download.id, download.resType, download.isThemeOverride);
        if (guard)
            callbackToJS(download.callback, formatResult(statusMap(inserted)));
    };
    const QVariantMap args = parseContextArgs(context);
    downloadResourceWithMd5(download->urls, crtxCachePath(download->id), download->downloadKey(),
                            args["md5"].toString(), args["file_size"].toLongLong(), KContextBinder(this, insert),
                            download->failureTo(this), download->progressTo(this));
}

void KCTChartWebViewJsApiBase::insertOnlineChartTheme(KxWebViewJSContext &context)
{
    const QList<QColor> colors =
        requireThemeColors(context, "parameter of 'colors' is empty", "item of 'colors' is invalid color");
    if (colors.isEmpty())
        return;

    transPreview().endPreview(false);
    KTilboTransactionHelper transaction(KxOnlineChartStyleControll::tr("ApplyChartTheme"));
    const bool applied = recolorCurrentChart(colors);
    if (applied)
        transaction.commit();
    setResult(context, statusMap(applied));
}

void KCTChartWebViewJsApiBase::insertWebChart(KxWebViewJSContext &context)
{
    // A web chart that is being restyled brings its own data.
    IKTilboChartService *service = tilboChartService();
    if (!(service && service->selectedWebChart()) && !requireDataSource(context))
        return;
    const std::optional<TemplateDownload> download = TemplateDownload::fromCall(context);
    if (!download)
        return;

    const int mode = parseContextArgs(context).value("isNewInsert").toBool() ? IKTilboChartService::InsertIfNone
                                                                             : IKTilboChartService::SelectedChartOnly;
    const auto apply = [this, download = *download, mode](const QString &path) {
        const QPointer guard(this);
        const bool applied = applyChartStyleInTransaction(path, download.id, download.isThemeOverride, mode);
        QVariantMap answer = statusMap(applied);
        answer["message"] = applied ? "ok" : "apply error";
        if (guard)
            callbackToJS(download.callback, formatResult(answer));
    };
    downloadResourceWithKey(download->urls, cacheFilePathForUrl(download->urls.first()), download->downloadKey(),
                            KContextBinder(this, apply), download->failureTo(this, {{"message", "download error"}}),
                            download->progressTo(this));
}
