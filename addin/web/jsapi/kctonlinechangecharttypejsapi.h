#pragma once

#include "web/jsapi/kctchartwebviewjsapibase.h"

class KTilboDialogPreview;
class QDialog;

/// Adds the page calls that make sense only inside the Insert Chart dialog. Its preview is the dialog's own panel,
/// whose buttons are relayed to the page.
class KCTOnlineChangeChartTypeJsApi : public KCTChartWebViewJsApiBase
{
    Q_OBJECT

public:
    using KCTChartWebViewJsApiBase::KCTChartWebViewJsApiBase;

public slots:
    void showToast(KxWebViewJSContext &context);
    void showPreview(KxWebViewJSContext &context) override;
    void hidePreview(KxWebViewJSContext &context);
    /// Accepted and ignored: a page does not choose the column count.
    void setViewColumn(KxWebViewJSContext &) {}
    void getViewColumn(KxWebViewJSContext &context);
    void setUseDocTheme(KxWebViewJSContext &context);
    void getUseDocTheme(KxWebViewJSContext &context);
    void triggerAction(KxWebViewJSContext &context);
    void getCategoryTitle(KxWebViewJSContext &context);
    void getDialogSize(KxWebViewJSContext &context);
    void calcItemSize(KxWebViewJSContext &context);

protected:
    void createPreviewWidget() override;
    virtual int minColumnCount() const { return 3; }

private slots:
    void onPreviewHide();
    void onPreviewPrev();
    void onPreviewNext();
    void onPreviewInsert();
    void onPreviewCollect();

private:
    static QString titleFromTags(const QVariantList &tags);

    QDialog *dialog();
    QSize itemSizeForWidth(int width, int space);
    void callPage(const QString &function, const QString &text);
    void relayPreviewEvent(const QString &function);

    QVariantMap m_previewParams;
    /// A child of the dialog.
    QPointer<KTilboDialogPreview> m_preview;
};
