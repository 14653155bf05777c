/*
 * Hosts the map page in a popup and links its script calls to the widget: a new map is passed on
 * as a signal, a cancel closes the popup, and the page's readiness signals drive the display.
 * isUnder() stretches the hover area so that it starts at the button.
 */
#include "shell/gallery/kxonlinenewmappopupwidget.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kpluginloadwidget.h"
#include "services/objects/ancestors.h"
#include "shell/gallery/kxdychartnewmapjsapi.h"
#include "web/jsapi/kdschartnotify.h"

#include <QCursor>
#include <QDialog>

bool KxOnlineNewMapPopupWidget::isUnder()
{
    if (const QWidget *button = anchor()) {
        const QRect area(button->mapToGlobal({0, 0}), button->size());
        // At scale 1, a button 24 high counts as 34 high, so the mouse can cross to the popup
        // without leaving it.
        if (area.adjusted(0, 0, 0, dp(10)).contains(QCursor::pos()))
            return true;
    }
    return KTilboPopupWebWidget::isUnder();
}

void KxOnlineNewMapPopupWidget::forceHidePop()
{
    closeWindow(CloseReason::Dismissed);
}

dizaver::KxCommonJsApi *KxOnlineNewMapPopupWidget::initJsObject()
{
    auto *api = new KxDyChartNewMapJsApi(webViewContainer(), this);
    api->notify()->setProperty("DsChartType", "map");

    connect(api, &KxDyChartNewMapJsApi::sigNewMap, this, &KxOnlineNewMapPopupWidget::sigNewMap);
    connect(api, &KxDyChartNewMapJsApi::sigCancelNewMap, this, &KxOnlineNewMapPopupWidget::forceHidePop);
    connect(api, &KxDyChartNewMapJsApi::webScriptReady, this, &KxOnlineNewMapPopupWidget::onScriptReady);
    connect(api, &KxDyChartNewMapJsApi::webPageInitialed, this, &KxOnlineNewMapPopupWidget::showWebWidget);
    if (auto *dialog = nearest<QDialog>(this))
        connect(api, &KxDyChartNewMapJsApi::sigCloseDialog, dialog, &QWidget::close);
    return api;
}

QWidget *KxOnlineNewMapPopupWidget::createWaitingWidget()
{
    // The QPointer turns null when the widget is deleted elsewhere; only then is another one
    // created.
    if (!m_loadWidget)
        m_loadWidget = KPluginLoadWidget::createPluginLoadWidget(this, "plotbay_dialog");
    return m_loadWidget;
}

#include "moc_kxonlinenewmappopupwidget.cpp"
