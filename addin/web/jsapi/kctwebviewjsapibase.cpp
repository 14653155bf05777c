#include "web/jsapi/kctwebviewjsapibase.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/ktilbojsapihost.h"
#include "dizaver/kxcommonwebdialog.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "ktilbojsapi/klitetilbocoremgr.h"
#include "services/commands/kxonlinechartgallerycommand.h"
#include "services/companions/modules.h"
#include "services/document/fillseries.h"
#include "services/host/client.h"
#include "services/paths/datafolders.h"
#include "services/util/openurl.h"
#include "zorbit/dirs.h"

using dizaver::KxCommonWebDialog;

static QVector<QPointer<KCTWebViewJsApiBase>> &liveJsApis()
{
    static QVector<QPointer<KCTWebViewJsApiBase>> apis;
    return apis;
}

const QVector<QPointer<KCTWebViewJsApiBase>> &liveJsApiList()
{
    return liveJsApis();
}

static void broadcast(const QString &function, const QString &text, const KCTWebViewJsApiBase *except)
{
    // By index, since a page may come or go in the middle.
    for (int i = 0; i < liveJsApiList().size(); ++i) {
        KCTWebViewJsApiBase *api = liveJsApiList().at(i);
        if (api && api != except)
            api->callbackToJS(function, text);
    }
}

static dizaver::KxCommonJsApi *createUrlDialogJsApi(KxWebViewContainer *container)
{
    return new KCTWebViewJsApiBase(container, nullptr);
}

KCTWebViewJsApiBase::KCTWebViewJsApiBase(KxWebViewContainer *container, QWidget *hostWidget)
    : KTilboJsApi(container, hostWidget)
    , m_notify(new KDsChartNotify(mainWindowOf(hostWidget), this))
{
    liveJsApis().append(this);
    KTilboJsApiHost::instance()->addApi(m_notify);
}

KCTWebViewJsApiBase::~KCTWebViewJsApiBase()
{
    liveJsApis().removeOne(this);
    if (m_notify) {
        KTilboJsApiHost::instance()->removeApi(m_notify);
        m_notify->deleteLater();
    }
}

void KCTWebViewJsApiBase::setOwnerCommand(KxOnlineChartGalleryCommand *command)
{
    m_ownerCommand = command;
}

void KCTWebViewJsApiBase::initHandlers()
{
    KTilboJsApi::initHandlers();
    tilbo::KLiteTilboCoreMgr *core = tilbo::KLiteTilboCoreMgr::GetTilboCore();
    if (!core)
        return;
    KTilboHoverHandler *handler = core->createHoverHandler("chart.hoverhandler", this, this);
    connect(handler, &KTilboHoverHandler::sigCallLivePreviewData, this,
            &KCTWebViewJsApiBase::onJsHandlerCallLivePreviewData);
    setHandler("common.hoverhandler", handler);
}

QWidget *KCTWebViewJsApiBase::widgetParent()
{
    return mainWindowOf(this);
}

KxCommonWebDialog *KCTWebViewJsApiBase::createNewUrlWidget(QWidget *parent, int width, int height, bool modal,
                                                           bool resizable)
{
    return new KxCommonWebDialog(createUrlDialogJsApi, parent, width, height, modal, resizable,
                                 KxCommonWebDialog::ShowWaiting | KxCommonWebDialog::DeleteOnClose);
}

QString KCTWebViewJsApiBase::getLocalStoragePath()
{
    return localStorageDbPath();
}

QString KCTWebViewJsApiBase::getSkinConfigPath()
{
    return zorbit::dirs::pluginResourceDirPath(addinAddress(), {}) + "/res/skin.conf";
}

QString KCTWebViewJsApiBase::getModuleName()
{
    return "onlinechart";
}

bool KCTWebViewJsApiBase::isDataSourceValid()
{
    if (isQelApp() && isFillSeriesActive() && canFillSeries())
        return true;
    return !m_ownerCommand || m_ownerCommand->isDataSourceValid();
}

void KCTWebViewJsApiBase::boardcastCustomMessage(KxWebViewJSContext &context)
{
    const QVariantMap args = KxWebViewJSApiHandler::parseContextArgs(context, true);
    if (!args.isEmpty())
        broadcast(args["msgProc"].toString(), JsonHelper::convertVariantToString(args["msgProcArgs"]), this);
}

void KCTWebViewJsApiBase::navigateOnNewWindow(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    openUrlIfSafe(args["url"].toString(), args["kestrelnav"].toBool() ? Browser::Own : Browser::System);
}

void KCTWebViewJsApiBase::onCallBackToJs(const QString &function, const QString &text)
{
    callbackToJS(function, text);
}

void KCTWebViewJsApiBase::onBoardcastCustomMessage(const QString &function, const QString &text)
{
    broadcast(function, text, nullptr);
}

KxMainWindow *KCTWebViewJsApiBase::mainWindowOf(const QObject *object)
{
    const KxApplication *application = KxApplication::instance();
    return application ? application->findRelativeMainWindowX(object) : nullptr;
}

#include "moc_kctwebviewjsapibase.cpp"
