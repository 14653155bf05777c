#pragma once

#include "services/batch/ishapeenumnotify.h"
#include "web/jsapi/kctwebviewjsapibase.h"

#include <optional>

struct TemplateDownload;

/// Adds the page calls that draw, insert and restyle charts. A batch that its page started ends when it is destroyed.
class KCTChartWebViewJsApiBase : public KCTWebViewJsApiBase, public IShapeEnumNotify
{
    Q_OBJECT

public:
    using KCTWebViewJsApiBase::KCTWebViewJsApiBase;
    ~KCTChartWebViewJsApiBase() override;

    void notifyBatchApplyResult(bool result, const QString &tip) override;
    QVariantMap contextInfo(const QString &key) override;
    QWidget *hostWidget() override;

public slots:
    // informationcalls.cpp
    void generateChartImage(KxWebViewJSContext &context);
    void canGenerateChartImage(KxWebViewJSContext &context);

    // insertioncalls.cpp
    void insertChart(KxWebViewJSContext &context);
    void insertWebChart(KxWebViewJSContext &context);
    void insertOnlineChart(KxWebViewJSContext &context);
    void insertOnlineChartTheme(KxWebViewJSContext &context);

    // charttypedialogcall.cpp
    void openChartTypeDialog(KxWebViewJSContext &context);

    // batchcalls.cpp
    void applyOnlineChartBatch(KxWebViewJSContext &context);
    void getBatchApplyEnable(KxWebViewJSContext &context);

private:
    /// What comes before an online chart is downloaded. Empty when the call has been refused; this object may
    /// then be gone.
    std::optional<TemplateDownload> prepareOnlineChart(KxWebViewJSContext &context);
};
