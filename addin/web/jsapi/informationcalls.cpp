#include "web/jsapi/kctchartwebviewjsapibase.h"

#include "dizaver/jsonhelper.h"
#include "hullkit/kxmainwindow.h"
#include "services/companions/chartservice.h"
#include "services/document/documentkey.h"
#include "services/document/selectedshapetag.h"
#include "services/payload/chartpayload.h"
#include "services/payload/precisedata.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/util/appkind.h"
#include "services/util/smallservices.h"
#include "telemetry/kxchartloadtimetracker.h"
#include "web/jsapi/chartarguments.h"
#include "web/jsapi/kjscallresult.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

constexpr QSize ReferenceImageSize(380, 216);

void KCTWebViewJsApiBase::getSelectChartInfo(KxWebViewJSContext &context)
{
    IKTilboChartService *service = tilboChartService();
    const bool selected = service && service->isChartSelected();
    QVariantMap info{{"isChartSelect", selected ? "1" : "0"},
                     {"seriesCount", service ? service->seriesCount() : 0},
                     {"chartMainType", service ? service->currentChartTypeName() : QString()},
                     {"isInsert", selected ? "0" : "1"},
                     {"appname", QCoreApplication::applicationName()}};
    // Without cells to go by, the page makes its offers as for a sample chart.
    if (!selected && appKind() != AppKind::Qel)
        info.insert({{"isChartSelect", "1"}, {"seriesCount", 3}, {"chartMainType", "Bar"}});
    context.setResultValue("result", ConvertJsonHelper::variantMapSerialize(info));
}

void KCTWebViewJsApiBase::getChartInfo(KxWebViewJSContext &context)
{
    IKTilboChartService *service = tilboChartService();
    if (!service)
        return setResult(context, QVariantMap());
    if (IKWebChart *webChart = service->selectedWebChart())
        return setResult(
            context, QVariantMap{{"chartName", "webchart"}, {"chartNameSub", service->webChartSubTypeName(webChart)}});

    const QString name = service->currentChartTypeName().toLower();
    const QString subName = service->currentChartSubTypeName().toLower();
    setResult(
        context,
        QVariantMap{{"chartName", name},
                    {"chartNameSub", name == "combo" ? name : subName},
                    {"chartResId", chartShapeTag("chartResId")},
                    {"keyword", QCoreApplication::translate("PlotbayTypeQuickCommand", name.toLatin1())},
                    {"keywordSub", QCoreApplication::translate("KxOnlineChartGalleryCommand", subName.toLatin1())},
                    {"tag", chartTypeCodeName(name)},
                    {"chartShapeId", documentKey(qobject_cast<KxMainWindow *>(KMainWindow::getMainWindow(this)))}});
}

void KCTWebViewJsApiBase::getLastChartInfo(KxWebViewJSContext &context)
{
    KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance();
    setResult(context, QVariantMap{{"chartName", state ? state->lastChartType().toLower() : QString()}});
}

void KCTWebViewJsApiBase::getDocumentPreciseData(KxWebViewJSContext &context)
{
    const PreciseData data = buildPreciseData();
    setResult(context, QVariantMap{{"cache_key", data.cache_key}, {"precise_data", data.precise_data}});
}

void KCTWebViewJsApiBase::isDsDataFitRule(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    if (args.isEmpty())
        return;
    const KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance();
    setResult(context, QVariant(state && state->isSourceDataRuleMatch(args["rule_new"].toString())));
}

void KCTWebViewJsApiBase::onJsHandlerCallLivePreviewData(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    QElapsedTimer clock;
    clock.start();
    if (args["resType"].toString() == "charts") {
        constexpr bool keepSlideDataKey = true;
        constexpr bool useCache = false;
        const KxChartPayload payload =
            chartPayloadForType(args["chartType"].toString(), args["useTheme"].toBool(), keepSlideDataKey, useCache)
                .second;
        context.setResultValue("result", payload);
    }
    if (const QString from = args["from"].toString(); !from.isEmpty())
        KxChartLoadTimeTracker::instance()->addTime(from, "upload_local_time", QString::number(clock.elapsed()), true);
}

void KCTChartWebViewJsApiBase::canGenerateChartImage(KxWebViewJSContext &context)
{
    const int type = requireChartType(context);
    if (!type)
        return;
    IKTilboChartService *service = tilboChartService();
    const bool possible = service && service->canGenerateChartImage(type, chartStyleOf(parseContextArgs(context)));
    setResult(context, QVariantMap{{"status", possible}});
}

void KCTChartWebViewJsApiBase::generateChartImage(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const double width = args["width"].toDouble();
    if (width < 1)
        return setCallError(context, "parameter of 'width' is empty or less then zero");
    const int type = requireChartType(context);
    if (!type)
        return;

    QImage image;
    IKTilboChartService *service = tilboChartService();
    if (const std::optional<QSize> size = pageImageSize(width, args["height"].toDouble()); size && service)
        image = service->generateChartImage(type, chartStyleOf(args), *size, ReferenceImageSize);

    const QByteArray format = args.value("format", "png").toByteArray();
    QVariantMap answer = statusMap(!image.isNull());
    answer["image"] = image.isNull() ? QString() : QString::fromLatin1(imageToBase64(image, format));
    setResult(context, answer);
}
