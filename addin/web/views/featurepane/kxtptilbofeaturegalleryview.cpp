#include "web/views/featurepane/kxtptilbofeaturegalleryview.h"

#include "web/jsapi/kxtptilbofeaturechartjsapi.h"

KxTpTilboFeatureGalleryView::KxTpTilboFeatureGalleryView(QWidget *parent, const QString &name, QString url)
    : KxOnlineChartGalleryView(parent, name)
    , m_pendingUrl(std::move(url))
{}

void KxTpTilboFeatureGalleryView::showEvent(QShowEvent *)
{
    if (!m_pendingUrl.isEmpty())
        init(std::exchange(m_pendingUrl, {}), "kx_online_chart_gallery_command");
}

dizaver::KxCommonJsApi *KxTpTilboFeatureGalleryView::initJsObject()
{
    return new KxTpTilboFeatureChartJsApi(webViewContainer(), this);
}

#include "moc_kxtptilbofeaturegalleryview.cpp"
