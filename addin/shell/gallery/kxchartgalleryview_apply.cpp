#include "shell/gallery/kxchartgalleryview.h"

#include "companions/iktilbodocumentinfoservice.h"
#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "hullkit/kxapplication.h"
#include "plinth/zm_comptr.h"
#include "services/companions/chartservice.h"
#include "services/dialog/insertchartdialog.h"
#include "services/document/applyresource.h"
#include "services/document/chartpanes.h"
#include "services/document/fillseries.h"
#include "services/document/hostaccess.h"
#include "services/host/client.h"
#include "services/network/downloads.h"
#include "services/objects/kcontextbinder.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/storerequests.h"
#include "shell/items/kxchartpreviewitem.h"
#include "telemetry/chartreports.h"
#include "widgets/feedback/litetoast.h"
#include "widgets/preview/ktilbodialogpreview.h"
#include "zmo/ikselection.h"
#include "zmo/ikshape.h"

#include <QDialog>
#include <QTimer>

#include <algorithm>

namespace {

// The two types that the spreadsheet builds by itself while it fills a series.
constexpr int fillSeriesChartTypes[] = {0x50003, 0x50007};

constexpr Qt::Alignment toastAlignment = Qt::AlignHCenter | Qt::AlignTop;

// Centres a toast over the gallery instead of the whole dialog.
QPoint toastOffset(bool mirrored)
{
    return {mirrored ? -dp(77) : dp(77), dp(122)};
}

void showFailureToast(QWidget *dialog, const QString &text, const QPoint &offset = toastOffset(false))
{
    showLiteToast(dialog, text, KxApplication::instance()->loadIcon("reminder_surface_abnormal_l_24"), toastAlignment,
                  offset);
}

bool isFillingSeries()
{
    return isQelApp() && canFillSeries() && isFillSeriesActive();
}

int chartTypeCodeOf(const KRecommendInfo &record)
{
    auto *service = tilboChartService();
    return service ? service->chartTypeFromName(record.chartType) : 0;
}

// A built-in type cannot take the place of one of the store's kinds of chart, so it is inserted beside it.
void releaseSelectedChart()
{
    IKTilboChartService *service = tilboChartService();
    IKSelection *selection = activeSelection();
    plinth::zm_comptr<IKShape> shape;
    if (service && SUCCEEDED(getSingleSelectedShape(selection, shape.put())) && service->acceptsShape(shape.get()))
        selection->collapse();
}

void notifyTemplateApplied(const KRecommendInfo &record)
{
    IKTilboCore *core = tilboCore();
    if (auto *service = core ? core->documentInfoService() : nullptr) {
        service->noteResourceApplied(activeDocument(), IKTilboDocumentInfoService::ChartResourceClass, record.id,
                                     IKTilboDocumentInfoService::Complete);
    }
}

QString pictureFormat(const QString &url)
{
    return url.endsWith("svg") ? "svg" : "png";
}

} // namespace

bool KxChartGalleryView::ensureUserLogin()
{
    auto *state = KxOnlineChartStyleControll::instance();
    return state && state->ensureUserLogin();
}

void KxChartGalleryView::onItemClicked()
{
    applyItem(qobject_cast<KxChartPreviewItem *>(sender()), Origin::Grid);
}

void KxChartGalleryView::applyItem(KxChartPreviewItem *item, Origin origin)
{
    if (!item)
        return;
    item->renewDownloadKey();

    const QPointer host = dialog();
    if (host && isFillingSeries() && std::ranges::count(fillSeriesChartTypes, host->property("charttype").toInt())) {
        host->reject();
        applyFillSeries(host, 0);
    } else if (item->hasPreview()) {
        applyOnlineItem(item, origin);
    } else {
        applyPresetItem(item->recommendInfo());
    }
}

void KxChartGalleryView::applyOnlineItem(KxChartPreviewItem *item, Origin origin)
{
    // Signing in and asking about the data may run an event loop. While the item lives, so does the view.
    const QPointer guard(item);
    const bool signedIn = ensureUserLogin();
    if (!guard)
        return;
    if (!signedIn) {
        reportResourceOperation(origin, "login", item->recommendInfo());
        return;
    }
    if (!guardHugeData(item->recommendInfo()) && guard)
        startDownload(item, origin);
}

bool KxChartGalleryView::guardHugeData(const KRecommendInfo &record)
{
    auto *state = KxOnlineChartStyleControll::instance();
    if (record.type != KRecommendInfo::DynamicChart || !isQelApp() || !state || !state->isHugeData())
        return false;
    state->showDataTooLargeDialog(dialog());
    return true;
}

void KxChartGalleryView::startDownload(KxChartPreviewItem *item, Origin origin)
{
    if (m_downloadingItem == item)
        return;

    endDownload();
    m_downloadingItem = item;
    item->setLoading(true);
    if (isPreviewVisible())
        m_preview->setLoading(true);

    // Counted, because the user may come back to an item whose first download is still under way.
    const auto isWanted = [this, download = ++m_latestDownload] {
        return m_downloadingItem && download == m_latestDownload;
    };
    const KRecommendInfo record = item->recommendInfo();
    const auto onSuccess = [=, this](const QString &, const ktilboresnetwork::DownloadSuccessInfo &info) {
        if (isWanted())
            onDownloaded(record, info, origin);
    };
    const auto onFailure = [=, this](const QString &, const ktilboresnetwork::DownloadFailInfo &) {
        if (isWanted())
            onDownloadFailed(record, origin);
    };
    downloadChartResource(record, record.downloadKey, true, KContextBinder(this, onSuccess),
                          KContextBinder(this, onFailure));
}

void KxChartGalleryView::endDownload()
{
    if (m_downloadingItem)
        m_downloadingItem->setLoading(false);
    m_downloadingItem.clear();
    if (m_preview)
        m_preview->setLoading(false);
}

void KxChartGalleryView::onDownloadFailed(const KRecommendInfo &record, Origin origin)
{
    endDownload();
    showFailureToast(dialog(), tr("download failed"));
    reportResourceOperation(origin, "download", record, {{"download_status", "fail"}});
}

void KxChartGalleryView::onDownloaded(const KRecommendInfo &record, const ktilboresnetwork::DownloadSuccessInfo &info,
                                      Origin origin)
{
    reportResourceOperation(origin, "download", record, {{"download_status", "success"}});

    // The companions may show a message while they apply, and the dialog may be closed meanwhile.
    const QPointer guard(this);
    const bool applied = applyDownloadedChart(record, info);
    if (!guard)
        return;

    reportResourceOperation(origin, "use", record, {{"use_status", applied ? "success" : "fail"}});
    if (!applied) {
        endDownload();
        showFailureToast(dialog(), tr("apply failed"));
        return;
    }

    // The item stays the downloading one, so that a double click cannot insert it twice.
    if (m_downloadingItem)
        m_downloadingItem->setLoading(false);
    notifyTemplateApplied(record);
    if (QDialog *host = dialog())
        QMetaObject::invokeMethod(host, "acceptOnlineTemplate");
}

bool KxChartGalleryView::applyDownloadedChart(const KRecommendInfo &record,
                                              const ktilboresnetwork::DownloadSuccessInfo &info)
{
    switch (record.type) {
    case KRecommendInfo::Chart:
        return applyOnlineChart(this, info.filePath, record.id, record.chartType, !isUseDocTheme());
    case KRecommendInfo::DynamicChart:
        return applyDynamicChart(record, info.details);
    case KRecommendInfo::WebChart:
        return applyChartStyleInTransaction(info.filePath, record.id, isUseDocTheme(),
                                            IKTilboChartService::InsertIfNone);
    }
    return false;
}

bool KxChartGalleryView::applyDynamicChart(const KRecommendInfo &record, const QVariantMap &details)
{
    const QString chartId = details.value("third_id").toString();
    return !chartId.isEmpty() && applyDataServiceChart(dynamicChartArguments(record, chartId));
}

QVariantMap KxChartGalleryView::dynamicChartArguments(const KRecommendInfo &record, const QString &chartId) const
{
    const QVariantMap reportParams = {
        {"from", "chartwins"},
        {"mode_id", record.mobanType},
        {"chart_source_id", record.id},
        {"source_staus_id", record.mobanType},
    };
    return {
        {"id", record.id},     {"dschart_id", chartId},    {"from", "chartwins"},
        {"sceneEntry", "rec"}, {"productEntry", "insert"}, {"reportParams", reportParams},
    };
}

void KxChartGalleryView::applyPresetItem(const KRecommendInfo &record)
{
    const QPointer host = dialog();
    if (host && isFillingSeries()) {
        QMetaObject::invokeMethod(host, "changeChartType", Q_ARG(int, chartTypeCodeOf(record)),
                                  Q_ARG(int, record.presetStyle));
        notifyFillSeriesTypeChanged(host);
        return;
    }

    // The pane is about the chart that the dialog has yet to insert, and opens when this view may be gone.
    QTimer::singleShot(0, KxOnlineChartStyleControll::instance(), isTaskAutoChart);
    reportResourceAction(itemReportInfo(record), "use");
    if (isOrvApp())
        releaseSelectedChart();

    if (isMergedPreset()) {
        if (const int code = chartTypeCodeOf(record))
            emit presetItemClicked(code, record.presetStyle);
    } else if (host) {
        host->accept();
    }
}

void KxChartGalleryView::onItemCollectClicked()
{
    auto *item = qobject_cast<KxChartPreviewItem *>(sender());
    if (!item)
        return;

    const QPointer guard(this);
    const KRecommendInfo record = item->recommendInfo();
    collectItem(item);
    if (guard)
        reportItemButtonClick("collect@resource_list", record);
}

void KxChartGalleryView::collectItem(KxChartPreviewItem *item)
{
    const QPointer guard(item);
    if (!item || !ensureUserLogin() || !guard)
        return;

    const QPoint offset = toastOffset(KRTLHelper::isRightToLeft());
    const auto onSuccess = [this, offset] {
        showLiteToastWithButton(
            dialog(), KLiteToastWidget::MessageType::Success, tr("collect succeed"),
            KxApplication::instance()->loadIcon("reminder_surface_success_l_24"), tr("check collection"), this,
            [this] { onCheckCollect(); }, toastAlignment, offset);
    };
    const auto onFailure = [this, offset] { showFailureToast(dialog(), tr("collect failed"), offset); };
    const KRecommendInfo &record = item->recommendInfo();
    postCollectChart(record.id, record.type, true, KContextBinder(this, onSuccess), KContextBinder(this, onFailure));
}

void KxChartGalleryView::onCheckCollect()
{
    openCollectionTab();
}

void KxChartGalleryView::openCollectionTab()
{
    closeLiteToast();
    if (isPreviewVisible())
        m_preview->close();
    gotoCollectionTab(dialog());
}

QString KxChartGalleryView::reportEntryName() const
{
    QDialog *host = dialog();
    if (isPivotChartDialog(host))
        return "insert_pivottable";
    if (isSlideMasterDialog(host))
        return "vyxslide_chart";

    const QString entrance = dialogEntrance(host);
    for (const char *name : {"insert_icondrop_more", "charttool_chartsort_more"}) {
        if (entrance.contains(name))
            return name;
    }
    return "insert_onlinechart";
}

void KxChartGalleryView::reportResourceOperation(Origin origin, const QString &act, const KRecommendInfo &record,
                                                 KReportFields extra)
{
    if (origin == Origin::Grid) {
        extra.insert("pic_format", pictureFormat(record.thumbUrl));
        reportResourceAction(itemReportInfo(record, extra), act);
        return;
    }
    extra.insert("noxAsPrenox", {});
    extra.insert("pic_format", pictureFormat(record.bigThumbUrl));
    reportButtonAction(makeResourceButtonReportInfo("operate@preview_page", "use_btn", this, record, extra), act);
}
