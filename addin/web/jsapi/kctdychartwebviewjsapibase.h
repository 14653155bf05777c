#pragma once

#include "web/jsapi/kctchartwebviewjsapibase.h"

/// Adds the page calls of dynamic charts, nearly all of which the store's plug-in service answers.
class KCTDychartWebViewJsApiBase : public KCTChartWebViewJsApiBase
{
    Q_OBJECT

public:
    using KCTChartWebViewJsApiBase::KCTChartWebViewJsApiBase;

public slots:
    // servicecalls.cpp
    void orvScriptReady(KxWebViewJSContext &context);
    void orvChartExport(KxWebViewJSContext &context);
    void orvGetSupportFonts(KxWebViewJSContext &context);
    void orvSetChartBorder(KxWebViewJSContext &context);
    void orvSetChartAggregate(KxWebViewJSContext &context);
    void orvGetChartAggregate(KxWebViewJSContext &context);
    void orvBoardcastCustomMessage(KxWebViewJSContext &context);
};
