#include "services/state/kxonlinechartstylecontroll.h"

#include "companions/iktilbocorelite.h"
#include "companions/iktilboselectionnotifier.h"
#include "companions/iktilbosharedmemory.h"
#include "dizaver/klitecontentdlg.h"
#include "dizaver/kxloggerlite.h"
#include "hullkit/kcommand.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "plinth/zm_comptr.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "services/document/jsapiservice.h"
#include "services/host/client.h"
#include "services/host/telemetrysender.h"
#include "services/state/kctonlinechartbridge.h"
#include "services/state/sharedparams.h"
#include "zmo/ikshape.h"
#include "zorbit/app.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>

#include <map>
#include <memory>
#include <utility>

namespace {

constexpr int threeColumns = 3;
constexpr int fourColumns = 4;
constexpr char sharedGroup[] = "kxonlinechart";
constexpr char useDocThemeKey[] = "useDocTheme";

/// The state of every app of the process.
struct Instances
{
    KxOnlineChartStyleControll *find(const QString &app) const
    {
        const auto it = byApp.find(app);
        return it == byApp.end() ? nullptr : it->second.get();
    }

    void quit()
    {
        const QMutexLocker locker(&mutex);
        isQuitting = true;
        byApp.clear();
        quitContext.reset();
    }

    QMutex mutex;
    std::map<QString, std::unique_ptr<KxOnlineChartStyleControll>> byApp;
    std::unique_ptr<QObject> quitContext;
    bool isQuitting = false;
};

Instances &instances()
{
    static Instances all;
    return all;
}

/// The one selected shape, with the service that can tell what it is; false when either is missing.
struct SelectedShape
{
    SelectedShape()
    {
        if (SUCCEEDED(getSingleSelectedShape(activeSelection(), shape.put())) && shape)
            service = tilboChartService();
    }

    explicit operator bool() const { return service; }

    plinth::zm_comptr<IKShape> shape;
    IKTilboChartService *service = nullptr;
};

int configuredColumns()
{
    constexpr int galleryConfigId = 63151;

    const IKTilboCoreLite *core = tilboCoreLite();
    const bool isLarge =
        core && core->isRemoteConfigReady() && core->remoteConfigValue(galleryConfigId).value("largeview").toBool();
    return isLarge ? threeColumns : fourColumns;
}

QVariantMap askChartService(const QString &method, const QVariantMap &args)
{
    return callTilboJsApiService(nullptr, method, args).toMap().value("result").toMap();
}

} // namespace

KxOnlineChartStyleControll::KxOnlineChartStyleControll()
    : m_viewColumns(fourColumns)
{
    IKTilboCore *core = tilboCore();
    if (IKTilboSelectionNotifier *notifier = core ? core->selectionNotifier(this, this) : nullptr) {
        notifier->start();
        connect(notifier, &IKTilboSelectionNotifier::selectionChange, this,
                &KxOnlineChartStyleControll::onSelectionChange);
    }
}

KxOnlineChartStyleControll::~KxOnlineChartStyleControll()
{
    delete m_bridge;
}

KxOnlineChartStyleControll *KxOnlineChartStyleControll::instance()
{
    if (instances().isQuitting)
        return nullptr;
    const QString app = zorbit::appName();
    if (!instances().find(app))
        createInstance();
    return instances().find(app);
}

void KxOnlineChartStyleControll::createInstance()
{
    Instances &all = instances();
    const QMutexLocker locker(&all.mutex);
    if (all.isQuitting)
        return;

    if (!all.quitContext) {
        all.quitContext = std::make_unique<QObject>();
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, all.quitContext.get(),
                [] { instances().quit(); });
    }
    const QString app = zorbit::appName();
    if (!all.find(app))
        all.byApp.emplace(app, std::unique_ptr<KxOnlineChartStyleControll>(new KxOnlineChartStyleControll));
}

int KxOnlineChartStyleControll::viewColumn()
{
    static bool isConfigurationRead = false;
    if (!std::exchange(isConfigurationRead, true))
        m_viewColumns = configuredColumns();
    return m_viewColumns;
}

bool KxOnlineChartStyleControll::isFourColumnView() const
{
    return m_viewColumns == fourColumns;
}

void KxOnlineChartStyleControll::toggleViewOption()
{
    m_isDefaultViewColumn = false;
    m_viewColumns = isFourColumnView() ? threeColumns : fourColumns;
    emit viewColumnChanged(m_viewColumns);
}

bool KxOnlineChartStyleControll::isUseDocTheme() const
{
    QString value;
    if (IKTilboSharedMemory *memory = tilboSharedMemory())
        memory->value(value, sharedGroup, useDocThemeKey);
    return value == "true";
}

void KxOnlineChartStyleControll::setUseDocTheme(bool on)
{
    if (IKTilboSharedMemory *memory = tilboSharedMemory())
        memory->setValue(sharedGroup, useDocThemeKey, on ? "true" : "false");
    emit useDocThemeChanged(on);
}

void KxOnlineChartStyleControll::onSelectionChange(KxMainWindow *)
{
    const SelectedShape selected;
    if (!selected)
        return;
    if (selected.service->isDynamicChartSelected(selected.shape.get()))
        m_currentChartType = "Dychart";
    else if (selected.service->isNormalChartSelected(selected.shape.get()))
        m_currentChartType = selected.service->currentChartTypeName();
}

QString KxOnlineChartStyleControll::lastChartType()
{
    const SelectedShape selected;
    if (selected && selected.service->isNormalChartSelected(selected.shape.get()))
        m_currentChartType = selected.service->currentChartTypeName();
    return m_currentChartType;
}

void KxOnlineChartStyleControll::notifyChartTypeChanged()
{
    if (KCommand *pane = findCommandInCurrentWindow("TpChartFeature"))
        QMetaObject::invokeMethod(pane, "onChartTypeChanged", Q_ARG(QVariantMap, QVariantMap()));
}

KCTOnlineChartBridge *KxOnlineChartStyleControll::bridge()
{
    if (!m_bridge)
        m_bridge = new KCTOnlineChartBridge(KxApplication::instance()->currentMainWindow());
    return m_bridge;
}

bool KxOnlineChartStyleControll::isDsOpen(bool useCached)
{
    if (useCached)
        return m_isDsOpen;
    m_isDsOpen = !isVyxApp() || isNormalView();
    if (!m_isDsOpen)
        KxLoggerLite::writeInfo(PluginName, "isDsOpen return false because of vyx view not normal");
    return m_isDsOpen;
}

bool KxOnlineChartStyleControll::isDychartOsrEnabled() const
{
    const SelectedShape selected;
    return selected && selected.service->isDychartOsrSupported(selected.shape.get());
}

bool KxOnlineChartStyleControll::isSourceDataRuleMatch(const QString &rule) const
{
    const QVariantMap args{{"params", QVariantMap{{"rule", rule}}}};
    return askChartService("tilbo.chart.orvIsSourceDataRuleMatch", args).value("data", true).toBool();
}

bool KxOnlineChartStyleControll::isHugeData() const
{
    constexpr int tooLargeToInsert = 3;

    const QVariantMap data = askChartService("tilbo.chart.orvIsHugeData", {{"xxx", "xxx"}}).value("data").toMap();
    return data.value("huge").toInt() == tooLargeToInsert;
}

bool KxOnlineChartStyleControll::ensureUserLogin()
{
    IKTilboAccount *account = tilboAccount();
    if (!account)
        return false;
    if (account->isLogin())
        return true;
    account->login(loginSourceParams(), {});
    return false;
}

void KxOnlineChartStyleControll::showDataTooLargeDialog(QWidget *parent)
{
    reportCustomPageDisplay("dychart_max");

    // On the heap, because the parent may be deleted while the box runs its event loop, and takes the box along.
    const QPointer box = new KLiteContentDlg(parent, KLiteContentDlg::IconType::Warning);
    box->setTitle(tr("Failed to Insert Chart"));
    box->setContent(tr("The selected data is over 2000 rows or 2000 columns, failed to insert chart."));
    box->setOnlyButton(KLiteContentDlg::ButtonType::Ok);
    box->setTitleHitTest(true);
    box->exec();
    delete box;
}

#include "moc_kxonlinechartstylecontroll.cpp"
