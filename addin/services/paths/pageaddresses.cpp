#include "services/paths/pageaddresses.h"

#include "dizaver/kccsettings.h"
#include "dizaver/klocalurlconfigmgr.h"
#include "dizaver/kpluginmanager.h"
#include "hullkit/kxapplication.h"
#include "services/host/client.h"

#include <QDir>

namespace {

struct PageEntry
{
    const char *route;
    const char *debugKey;
};

constexpr char pageFile[] = "onlinechart-v2/index.html#/";

/// In the order of KxOnlineChartPage.
constexpr PageEntry pages[] = {
    {"window-insert/recent-charts", "testOnlineChartInsert"},
    {"work-panel-v9", "testOnlineChartRecommend_QB"},
    {"qel-pocket/beautify", "testOnlineChartQelQuick"},
    {"extend/home/recent", "testOnlineCharTaskPanel"},
    {"ds-common-page", "testOnlineCharDs"},
    {"extend/advanced", "testDsChartTaskPanel"},
    {"extend-beautify/home", "testFeatureTaskPanel"},
    {"extend-beautify/webchart", "testFeatureWebChartTaskPanel"},
    {"extend/feature-advanced", "testFeatureDychartTaskPanel"},
    {"ds-quick-help", "testDychartQuickHelp"},
    {"window-insert/member-panel", "testOnlineUserInfoPanel"},
    {"window-insert/collect-charts", "testOnlineChartCollect"},
};
static_assert(std::size(pages) == size_t(KxOnlineChartPage::CollectedCharts) + 1);

} // namespace

bool isOnlineChartDebug()
{
    return zorbit::KCommonSettings().value("OnlineChartDebug").toBool();
}

QString webPageUrl(KxOnlineChartPage page)
{
    static const bool isDebug = isOnlineChartDebug();

    const PageEntry &entry = pages[size_t(page)];
    if (isDebug) {
        const QString replacement = KCCCommonSettings().value(entry.debugKey).toString();
        if (!replacement.isEmpty())
            return replacement;
    }
    return resolveWebUrl(QString(pageFile) + entry.route);
}

QString resolveWebUrl(const QString &page)
{
    // Not QDir::fromNativeSeparators(), which leaves backslashes alone on most platforms.
    if (page.isEmpty() || page.startsWith("file:///") || page.startsWith("http://") || page.startsWith("https"))
        return QString(page).replace('\\', '/');

    registerPluginResourceDir(PluginName);
    return domainUrl("personallocal") + "/addons/" + PluginName + "/res/" + page;
}

void registerPluginResourceDir(const QString &pluginName)
{
    dizaver::KLocalUrlConfigMgr *localUrls = dizaver::GetLocalUrlConfigMgr();
    const KxApplication *application = KxApplication::instance();
    const KPluginManager *plugins = application ? application->getPluginMgr() : nullptr;
    if (!localUrls || !plugins)
        return;

    // With a slash behind it, the empty path of an unknown plug-in would serve the whole disk.
    const QString folder = plugins->getPluginResourcePath(pluginName, KPluginManager::Installed);
    if (!folder.isEmpty() && QDir(folder).exists())
        localUrls->registerFolder(pluginName, folder + '/');
}

QString chartProxyBaseUrl(const QString &path)
{
    return domainUrl("tilboapiorv") + "/proxy/chart" + path;
}

QString chartFeedbackUrl()
{
    return feedbackUrl("图表"); // "Chart", as the feedback service lists the product.
}
