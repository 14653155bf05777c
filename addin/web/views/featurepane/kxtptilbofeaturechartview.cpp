#include "web/views/featurepane/kxtptilbofeaturechartview.h"

#include "hullkit/kidlenotifier.h"
#include "hullkit/kxapplication.h"
#include "services/batch/ichartshapeenum.h"
#include "services/companions/chartservice.h"
#include "services/paths/pageaddresses.h"
#include "services/payload/kxchartpayloadcache.h"
#include "web/views/featurepane/kxtpdymaptilbofeaturegalleryview.h"
#include "web/views/selectedshape.h"

#include <QStackedLayout>

namespace {

/// The pages' places in the stack.
enum Page { ChartPage, DynamicChartPage, WebChartPage, MapPage };

constexpr char WebChartPageName[] = "plotbay_feature_webchart";

} // namespace

KxTpTilboFeatureChartView::KxTpTilboFeatureChartView(QWidget *parent)
    : QWidget(parent)
    , m_pages(new QStackedLayout(this))
{
    KxApplication::instance()->idleNotifier()->registerReceiver(this, KIdleNotifier::Normal);

    const QString dynamicUrl = webPageUrl(KxOnlineChartPage::FeatureDychart);
    auto *chart =
        new KxTpTilboFeatureGalleryView(this, "plotbay_feature_tp", webPageUrl(KxOnlineChartPage::FeatureHome));
    chart->setProperty("livepreview_track_id", "taskbar");
    auto *webChart =
        new KxTpTilboFeatureGalleryView(this, WebChartPageName, webPageUrl(KxOnlineChartPage::FeatureWebChart));
    auto *dynamicChart = new KxTpTilboFeatureGalleryView(
        this, "plotbay_feature_dychart", dynamicUrl + "?entrance=toolbar&upperEntrySource=taskbar_default");
    auto *map = new KxTpDyMapTilboFeatureGalleryView(
        this, "plotbay_feature_dymapchart",
        dynamicUrl + "?dschart_type=map&entrance=toolbar&upperEntrySource=taskbar_default");

    m_pages->insertWidget(ChartPage, chart);
    m_pages->insertWidget(DynamicChartPage, dynamicChart);
    m_pages->insertWidget(WebChartPage, webChart);
    m_pages->insertWidget(MapPage, map);
    updateCurrentView();
}

KxTpTilboFeatureChartView::~KxTpTilboFeatureChartView()
{
    KxApplication::instance()->idleNotifier()->unregisterReceiver(this);
}

KxTpTilboFeatureGalleryView *KxTpTilboFeatureChartView::currentPage() const
{
    return qobject_cast<KxTpTilboFeatureGalleryView *>(m_pages->currentWidget());
}

void KxTpTilboFeatureChartView::callbackToJS(const QString &function, const QVariantMap &arguments)
{
    if (KxTpTilboFeatureGalleryView *page = currentPage())
        page->callbackToJS(function, arguments);
}

void KxTpTilboFeatureChartView::updateCurrentView()
{
    IKTilboChartService *charts = tilboChartService();
    const auto shape = singleSelectedShapeIn(this);
    if (!charts || !shape)
        return;

    if (charts->isNormalChartSelected(shape.get())) {
        const bool switched = m_pages->currentIndex() != ChartPage;
        m_pages->setCurrentIndex(ChartPage);
        announceChartUpdate(switched);
        announceBatchApplyState();
    } else if (charts->isMapChartSelected(shape.get())) {
        // A map is a dynamic chart too, so it has to be asked for first.
        m_pages->setCurrentIndex(MapPage);
    } else if (charts->isDynamicChartSelected(shape.get())) {
        m_pages->setCurrentIndex(DynamicChartPage);
    } else if (charts->isWebChartSelected(shape.get())) {
        m_pages->setCurrentIndex(WebChartPage);
    }
}

void KxTpTilboFeatureChartView::announceChartUpdate(bool force)
{
    constexpr bool UseTheme = true;
    constexpr bool UseCache = false;
    const QString key =
        KxChartPayloadCache::instance()->payload({}, UseTheme, UseCache).value("slide_data_key").toString();
    if (!force && key == m_lastDataKey)
        return;
    m_lastDataKey = key;
    callbackToJS("notifyChartUpdate", {});
}

void KxTpTilboFeatureChartView::announceBatchApplyState()
{
    const bool possible = isCurrentChartNotCombo();
    if (possible == m_batchApplyEnabled)
        return;
    m_batchApplyEnabled = possible;
    callbackToJS("notifyBatchApplyEnable", {{"enable", possible}});
}

void KxTpTilboFeatureChartView::setNOXinfo(const QVariantMap &info)
{
    KxTpTilboFeatureGalleryView *page = currentPage();
    if (!page)
        return;

    QVariantMap campaign = info;
    QString entry = campaign.value("second_entry").toString();
    if (page->name() == WebChartPageName && !entry.isEmpty() && !entry.contains("webchart"))
        campaign.insert("second_entry", entry.replace("chart", "webchart"));

    page->setProperty("noxInfo", campaign);
    const dizaver::KxCommonJsApi *jsApi = page->getJsApi();
    if (QObject *handler = jsApi ? jsApi->findHandler("common.tilbofeature.getNOXInfo") : nullptr)
        handler->setProperty("noxInfo", campaign);
    callbackToJS("NOX_Changed", campaign);
}

bool KxTpTilboFeatureChartView::event(QEvent *event)
{
    if (event->type() == KIdleEvent::Type)
        updateCurrentView();
    return QWidget::event(event);
}

void KxTpTilboFeatureChartView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_shown = true;
    callbackToJS("notifyShowEvent", {});
}

void KxTpTilboFeatureChartView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (std::exchange(m_shown, false))
        callbackToJS("notifyHideEvent", {});
    announceBatchApplyState();
}

#include "moc_kxtptilbofeaturechartview.cpp"
