#pragma once

#include "web/jsapi/kctdychartwebviewjsapibase.h"

#include <QVariantMap>

/// What the custom map page can call: the calls of the dynamic charts, and two that end its work.
class KxDyChartNewMapJsApi : public KCTDychartWebViewJsApiBase
{
    Q_OBJECT

public:
    using KCTDychartWebViewJsApiBase::KCTDychartWebViewJsApiBase;

signals:
    void sigCloseDialog();
    void sigCancelNewMap();
    void sigNewMap(const QVariantMap &data);

public slots:
    void orvNewMap(KxWebViewJSContext &context);
    void orvCancelNewMap(KxWebViewJSContext &context);
};
