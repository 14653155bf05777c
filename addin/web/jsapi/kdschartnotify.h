#pragma once

#include "dizaver/kjsapinotify.h"

#include <QPointer>

class KCTWebViewJsApiBase;
class KxMainWindow;

/// Carries the answers of the store's plug-in service to one page, and drops them once the page is gone.
/// The page's interface object makes it and has it deleted.
class KDsChartNotify : public KJsApiNotify
{
    Q_OBJECT

public:
    KDsChartNotify(KxMainWindow *mainWindow, KCTWebViewJsApiBase *jsApi);

    QWidget *hostWidget() const override;
    QString name() const override;
    void onResult(const QString &callback, const QVariant &value) override;
    void onCallback(const QString &callback, const QString &text) override;

private:
    QPointer<KxMainWindow> m_mainWindow;
    QPointer<KCTWebViewJsApiBase> m_jsApi;
};
