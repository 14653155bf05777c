#pragma once

#include "ktilbojsapi/ktilbojsapi.h"
#include "web/jsapi/kdschartnotify.h"

#include <QPointer>
#include <QRect>
#include <QVector>

class KTransPreview;
class KxMainWindow;
class KxOnlineChartGalleryCommand;
class QImage;

/// The page calls that every page of the store has. The page's web view owns the object.
/// Each family of calls has a source file of its own; docs/page-calls.md lists their arguments and answers.
class KCTWebViewJsApiBase : public KTilboJsApi
{
    Q_OBJECT

public:
    KCTWebViewJsApiBase(KxWebViewContainer *container, QWidget *hostWidget);
    ~KCTWebViewJsApiBase() override;

    /// The command that decides whether the selection can feed a chart.
    void setOwnerCommand(KxOnlineChartGalleryCommand *command);
    KDsChartNotify *notify() const { return m_notify; }

    void initHandlers() override;
    QWidget *widgetParent() override;
    dizaver::KxCommonWebDialog *createNewUrlWidget(QWidget *parent, int width, int height, bool modal,
                                                   bool resizable) override;
    QString getLocalStoragePath() override;
    QString getSkinConfigPath() override;
    QString getModuleName() override;

    virtual bool isDataSourceValid();
    /// isDataSourceValid(), telling the user when it is not. Modal: this object may be gone after a false.
    virtual bool checkDataSourceOrTell();

    virtual bool isInDocPreviewEnabled() { return false; }
    /// True when a preview may be shown; otherwise the reason, unless null, learns why not.
    virtual bool previewBlockedReason(QString *reason);

public slots:
    void boardcastCustomMessage(KxWebViewJSContext &context);
    void navigateOnNewWindow(KxWebViewJSContext &context) override;

    // networkcalls.cpp
    void httpGet(KxWebViewJSContext &context);
    void httpPost(KxWebViewJSContext &context);
    void httpPostJson(KxWebViewJSContext &context);
    void checkNetwork(KxWebViewJSContext &context);
    void proxyEncryptHttpPost(KxWebViewJSContext &context);
    void proxyRequestRecommend(KxWebViewJSContext &context);
    void rsaEncrypt(KxWebViewJSContext &context);

    // accountcalls.cpp
    void isUserLogin(KxWebViewJSContext &context);
    void login(KxWebViewJSContext &context);
    void getUserInfo(KxWebViewJSContext &context);
    void getUserInfoCookie(KxWebViewJSContext &context);
    void getFeatureConfig(KxWebViewJSContext &context);
    void showUserInfoTips(KxWebViewJSContext &context);

    // windowcalls.cpp
    void setDragArea(KxWebViewJSContext &context);
    void hideWindow(KxWebViewJSContext &context);
    void showWindow(KxWebViewJSContext &context);
    void openOnlineTaskPane(KxWebViewJSContext &context);
    void showModelDialog(KxWebViewJSContext &context);

    // telemetrycalls.cpp
    void dataWarehouseSend(KxWebViewJSContext &context);
    void uploadTimeInfo(KxWebViewJSContext &context);

    // servicecalls.cpp
    void orvIsHugeData(KxWebViewJSContext &context);
    void orvGetChartSourceDataRule(KxWebViewJSContext &context);

    // insertioncalls.cpp
    void orvInsertChart(KxWebViewJSContext &context);

    // informationcalls.cpp
    void getSelectChartInfo(KxWebViewJSContext &context);
    void getChartInfo(KxWebViewJSContext &context);
    void getLastChartInfo(KxWebViewJSContext &context);
    void getDocumentPreciseData(KxWebViewJSContext &context);
    void isDsDataFitRule(KxWebViewJSContext &context);
    void onJsHandlerCallLivePreviewData(KxWebViewJSContext &context);

    // previewcalls.cpp
    virtual void showPreview(KxWebViewJSContext &context);
    void showPreviewTheme(KxWebViewJSContext &context);
    void hidePreview(KxWebViewJSContext &context);
    void getShowPreviewStatus(KxWebViewJSContext &context);

    // Not for pages.
    void onCallBackToJs(const QString &function, const QString &text);
    /// Calls the function in every live page, this one included.
    void onBoardcastCustomMessage(const QString &function, const QString &text) override;

signals:
    void dragArea(const QRect &area);
    void hideWindow();
    void showWindow();
    void startDownload(const QString &id);
    void openTaskPane(const QString &url);

protected:
    /// Gives the page its popup through setPreviewWidget(). A plain page has none.
    virtual void createPreviewWidget() {}
    /// The window that createCorePreviewWindow() made; it stays with its parent.
    void setPreviewWidget(QObject *window) { m_previewWidget = qobject_cast<QWidget *>(window); }
    virtual void showPreviewPopup(const QString &id, const QString &title, const QString &imageUrl,
                                  const QImage &image);
    /// Drops the preview in the document, both the add-in's and the chart core's own.
    void endInDocPreview();

    /// The main window that the object belongs to, or null.
    static KxMainWindow *mainWindowOf(const QObject *object);
    /// checkDataSourceOrTell(), which on false also answers the call. This object may then be gone.
    bool requireDataSource(KxWebViewJSContext &context);
    /// Hands the whole call to a method of the store's plug-in service, which answers through notify().
    void forwardToService(const QString &method, const KxWebViewJSContext &context);

private:
    // Each gives the reason for a refusal, or an empty text.
    QString previewTemplate(const QVariantMap &args);
    QString previewStyle(const QVariantMap &args, int style);

    QPointer<KxOnlineChartGalleryCommand> m_ownerCommand;
    QPointer<QWidget> m_previewWidget;
    QPointer<KDsChartNotify> m_notify;
};

/// The interface objects of all pages, oldest first.
const QVector<QPointer<KCTWebViewJsApiBase>> &liveJsApiList();

/// The preview in the document that all pages share, so that one can end what another began.
KTransPreview &transPreview();
