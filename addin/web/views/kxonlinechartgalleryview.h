#pragma once

#include "ktilbojsapi/ktilbocommonwebwidget.h"

/// The base of the web views that show a page of the store. It follows the page's progress, times the browser's
/// start for the load-time telemetry, and closes the popup that holds it when the page asks.
/// Each subclass supplies the page's interface object in initJsObject().
class KxOnlineChartGalleryView : public KTilboCommonWebWidget
{
    Q_OBJECT

public:
    KxOnlineChartGalleryView(QWidget *parent, const QString &name);

    void closeWindow(CloseReason reason) override;

public slots:
    void onBrowserCreated() override;

protected:
    QWidget *createWaitingWidget() override;
    void initWebView() override;
    void loadWebView() override;

private:
    qint64 m_loadStartTime = 0;
};
