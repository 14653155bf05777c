#include "web/views/kxonlinechartgalleryview.h"

#include "hullkit/kcommonevent.h"
#include "hullkit/kpluginloadwidget.h"
#include "telemetry/kxchartloadtimetracker.h"
#include "web/jsapi/kctwebviewjsapibase.h"

#include <QDateTime>

KxOnlineChartGalleryView::KxOnlineChartGalleryView(QWidget *parent, const QString &name)
    : KTilboCommonWebWidget(parent, name)
{}

void KxOnlineChartGalleryView::closeWindow(CloseReason)
{
    KCommonEvent event(KCommonEvent::ClosePopup);
    sendPropagatedEvent(parent(), &event, false);
}

void KxOnlineChartGalleryView::onBrowserCreated()
{
    KTilboCommonWebWidget::onBrowserCreated();
    const qint64 span = QDateTime::currentMSecsSinceEpoch() - m_loadStartTime;
    KxChartLoadTimeTracker::instance()->addViewTime(this, "cef_create_span", QString::number(span), true);
}

QWidget *KxOnlineChartGalleryView::createWaitingWidget()
{
    setWaitingWidget(KPluginLoadWidget::createPluginLoadWidget(this, name()));
    return waitingWidget();
}

void KxOnlineChartGalleryView::initWebView()
{
    KTilboCommonWebWidget::initWebView();
    const auto *api = qobject_cast<KCTWebViewJsApiBase *>(getJsApi());
    if (!api)
        return;
    connect(api, &KTilboCommonJsApi::webScriptReady, this, &KxOnlineChartGalleryView::onScriptReady);
    connect(api, &KTilboCommonJsApi::webPageInitialed, this, &KxOnlineChartGalleryView::showWebWidget);
}

void KxOnlineChartGalleryView::loadWebView()
{
    KTilboCommonWebWidget::loadWebView();
    m_loadStartTime = QDateTime::currentMSecsSinceEpoch();
}

#include "moc_kxonlinechartgalleryview.cpp"
