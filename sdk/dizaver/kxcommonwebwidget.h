#pragma once

#include "dizaver/kxcommonjsapi.h"

#include <QPointer>
#include <QWidget>

class QStackedLayout;
class QTimer;

namespace dizaver {

/// Shows one web page, with a waiting widget in front of it while it loads and a failure page, with a retry button,
/// when it cannot be loaded. Its layout is a QStackedLayout of the three.
///
/// init() runs initWebView(), which asks for initJsObject(), and then loadWebView(); onBrowserCreated() follows from
/// the event loop. The page comes to the front with showWebWidget(), or by itself a moment after it has loaded.
class KxCommonWebWidget : public QWidget
{
    Q_OBJECT

public:
    enum class CloseReason { PageRequest = 0, Dismissed = 1 };
    enum class WebViewType { Windowed = 0, Transparent = 1 };

    explicit KxCommonWebWidget(QWidget *parent = nullptr);
    ~KxCommonWebWidget() override;

    /// Loads the page; the name stands for it in the log. A later call keeps the browser and the interface object.
    void init(const QString &url, const QString &name, bool showWaiting = true);
    /// init() with showWaiting as it was in the last call.
    void reload(const QString &url, const QString &name);

    QString url() const { return m_url; }
    /// True from init() on, unless the load has failed.
    bool isLoaded() const { return m_state == State::Loading || m_state == State::Finished; }
    bool isLoadFinished() const { return m_state == State::Finished; }
    bool isBrowserCreated() const;

    KxWebViewContainer *webViewContainer() const { return m_container; }
    /// Null before init().
    KxCommonJsApi *getJsApi() const;

    /// Null until the first load, and whenever createWaitingWidget() gave none.
    QWidget *waitingWidget() const { return m_waitingWidget; }

    /// Closes whatever presents the page; by default the widget itself.
    virtual void closeWindow(CloseReason reason);

public slots:
    /// Brings the page to the front.
    void showWebWidget();
    /// Calls the page function "notifyDisplay".
    void NotifyDisplay();
    virtual void onBrowserCreated();

signals:
    void loadFinished(bool ok);
    void webWidgetShown();

protected:
    /// Makes the page's interface object on webViewContainer().
    virtual KxCommonJsApi *initJsObject() = 0;
    virtual WebViewType webviewType() const;
    /// Asked when a load starts and there is no waitingWidget(); the result becomes it.
    virtual QWidget *createWaitingWidget();
    virtual void initWebView();
    virtual void loadWebView();

    void setWaitingWidget(QWidget *widget) { m_waitingWidget = widget; }
    /// When the waiting widget came up, in milliseconds since the epoch; the log tells how long the user waited.
    void setWaitingStartTime(qint64 time) { m_waitingStartTime = time; }

private:
    enum class State { Empty, Loading, Finished, Failed };

    void bringToFront(QWidget *widget);
    void showFailurePage();
    void onLoadFinished(bool ok);
    void onFrontChanged();

    QStackedLayout *m_layout;
    KxWebViewContainer *m_container;
    QTimer *m_showTimer;
    QPointer<QWidget> m_waitingWidget;
    QWidget *m_failurePage = nullptr;
    QString m_url;
    QString m_pageName;
    State m_state = State::Empty;
    bool m_showWaiting = true;
    qint64 m_waitingStartTime = 0;
};

} // namespace dizaver
