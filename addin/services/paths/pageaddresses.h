#pragma once

#include <QString>

/// The store's pages that the add-in can show.
enum class KxOnlineChartPage {
    RecentCharts = 0,
    WorkPanel = 1,
    QelQuickDropDown = 2,
    TaskPanel = 3,
    DataServiceChart = 4,
    DataServiceTaskPanel = 5,
    FeatureHome = 6,
    FeatureWebChart = 7,
    FeatureDychart = 8,
    DychartQuickHelp = 9,
    AccountPanel = 10,
    CollectedCharts = 11,
};

bool isOnlineChartDebug();

/// The page's address or, in debug mode, whatever its override setting holds.
QString webPageUrl(KxOnlineChartPage page);
/// A complete address stays one; anything else is a path below the add-in's web resources.
QString resolveWebUrl(const QString &page);
/// Lets the host's local page addresses reach the plug-in's resource folder.
void registerPluginResourceDir(const QString &pluginName);

QString chartProxyBaseUrl(const QString &path);
QString chartFeedbackUrl();
