#include "web/jsapi/kctchartwebviewjsapibase.h"

#include "services/batch/ichartshapeenum.h"
#include "services/batch/kchartresinfo.h"
#include "services/batch/kxchartshapeenummgr.h"
#include "services/objects/kcontextbinder.h"
#include "services/paths/datafolders.h"
#include "web/jsapi/templatedownload.h"

void KCTChartWebViewJsApiBase::applyOnlineChartBatch(KxWebViewJSContext &context)
{
    const std::optional<TemplateDownload> download = prepareOnlineChart(context);
    if (!download)
        return;

    // The user hears of the outcome, and of a refusal, from the runner's delegate.
    const bool all = parseContextArgs(context).value("all", true).toBool();
    const auto start = [this, download = *download, all](const QString &path) {
        KxChartShapeEnumMgr::instance()->start(
            KChartResInfo{download.resType, path, download.id, download.isThemeOverride}, all, this);
    };
    downloadResourceWithKey(download->urls, crtxCachePath(download->id), download->downloadKey(),
                            KContextBinder(this, start), download->failureTo(this), download->progressTo(this));
}

void KCTChartWebViewJsApiBase::getBatchApplyEnable(KxWebViewJSContext &context)
{
    setResult(context, QVariantMap{{"enable", isCurrentChartNotCombo()}});
}
