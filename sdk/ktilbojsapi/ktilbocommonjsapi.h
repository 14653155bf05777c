#pragma once

#include "dizaver/kxcommonjsapi.h"

/// The page calls by which a page of the template store reports how far it has come.
class KTilboCommonJsApi : public dizaver::KxCommonJsApi
{
    Q_OBJECT

public:
    KTilboCommonJsApi(KxWebViewContainer *container, QWidget *hostWidget);

    /// The widget that presents the page; null when there is none or it is gone.
    QWidget *hostWidget() const { return m_hostWidget; }

public slots:
    /// The page has defined its functions.
    void scriptReady(KxWebViewJSContext &context);
    /// The page has something to show.
    void pageInitialed(KxWebViewJSContext &context);

signals:
    void webScriptReady();
    void webPageInitialed();

private:
    QPointer<QWidget> m_hostWidget;
};
