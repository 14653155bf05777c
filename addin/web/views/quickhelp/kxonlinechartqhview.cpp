/*
 * Loads a web page at a fixed size and ties it to the popup around it: closeWindow() hides the
 * nearest popup, and repeated showings reach the page as "notifyDisplay".
 */
#include "web/views/quickhelp/kxonlinechartqhview.h"

#include "hullkit/kpopupwidget.h"
#include "hullkit/vorustyle.h"
#include "services/objects/ancestors.h"
#include "web/jsapi/kxonlinechartqhjsapi.h"

void KxOnlineChartQhView::load(KxOnlineChartPage page, const QSize &size, const QString &initName)
{
    setFixedSize(VORUStyle::dpiScaledSize(size));
    init(webPageUrl(page), initName);
}

void KxOnlineChartQhView::closeWindow(CloseReason)
{
    if (auto *popup = nearest<KPopupWidget>(parent()))
        popup->hide();
}

void KxOnlineChartQhView::showEvent(QShowEvent *event)
{
    // The exchange returns the old flag: true on the first showing, so nothing is sent, and false
    // from then on, so the page is notified.
    if (!std::exchange(m_firstShow, false))
        callbackToJS("notifyDisplay", QString());
    KxOnlineChartGalleryView::showEvent(event);
}

dizaver::KxCommonJsApi *KxOnlineChartQhView::initJsObject()
{
    return new KxOnlineChartQhJsApi(webViewContainer(), this);
}

#include "moc_kxonlinechartqhview.cpp"
