/*
 * Checks where cached files, pictures and pages are found. The first tests turn ids and addresses
 * into file names and clear the picture folder; the others resolve pages to installed files or to
 * replacements from the settings. Each test creates its TestHost before the first call, because
 * folders and settings are read from it.
 */
#include "dizaver/klocalurlconfigmgr.h"
#include "services/paths/datafolders.h"
#include "services/paths/pageaddresses.h"
#include "servicetest.h"
#include "standin/host/core/environment.h"

#include <thread>

namespace {

TEST(DataFolders, NoNameLeadsOutOfItsFolder)
{
    TestHost host;
    EXPECT_EQ(cacheDir(), host.dataDir() + "/onlinechart/cache/");
    // Separators are encoded, so "../..\x" stays one name, "..%2F..%5Cx". Dots are encoded where
    // they make up the whole name, as that would mean a folder. The query stays in the name, and
    // its %20 is not encoded again.
    const std::pair<QString, QString> rows[] = {
        {crtxCachePath("12"), "12.crtx"},
        {crtxCachePath("../..\\x"), "..%2F..%5Cx.crtx"},
        {webChartCachePath(QString("/a") + QChar(0)), "%2Fa%00.json"},
        {cacheFilePathForUrl("http://h/a/b.png?v=1%202"), "b.png?v=1%202"},
        {cacheFilePathForUrl("http://h/.."), "%2E%2E"},
        {cacheFilePathForUrl("."), "%2E"},
        {cacheFilePathForUrl("http://h/..\\up"), "..%5Cup"},
    };
    for (const auto &[path, name] : rows)
        EXPECT_EQ(path, cacheDir() + name);
}

TEST(DataFolders, PicturesAreClearedBeyond3000AndOnlyOffTheUiThread)
{
    TestHost host;
    // Joining at once makes the result visible to the next line, although the work runs off the
    // test's own thread.
    const auto clearOnWorker = [] { std::thread(checkClearImageData).join(); };
    for (int i = 0; i < 3000; ++i)
        putFile(imageDir() + QString::number(i) + ".png", {});
    // A text file does not count as a picture, so the folder stands at exactly 3000 and is kept.
    putFile(imageDir() + "notes.txt", {});
    clearOnWorker();
    putFile(imageDir() + "last.gif", {});
    // There are 3001 pictures now, but a call on this thread clears nothing.
    checkClearImageData();
    EXPECT_TRUE(QFile::exists(imageDir() + "0.png"));

    clearOnWorker();
    // The whole folder goes, including the text file.
    EXPECT_FALSE(QFile::exists(imageDir()));
    EXPECT_TRUE(host.log().contains("checkClearImageData result:1"));
}

TEST(PageAddresses, LeadToTheInstalledPagesUnlessComplete)
{
    // Without the debug setting the replacement is ignored.
    TestHost host({.settings = {{"common/testOnlineChartCollect", "ignored"}}});
    const QString url = webPageUrl(KxOnlineChartPage::CollectedCharts);
    EXPECT_EQ(url, "personallocal://local/addons/plotbay/res/onlinechart-v2/index.html#/window-insert/collect-charts");
    EXPECT_NE(dizaver::GetLocalUrlConfigMgr()->filePath(url), "");

    EXPECT_EQ(resolveWebUrl("file:///c:\\a\\b.html"), "file:///c:/a/b.html");
    EXPECT_TRUE(resolveWebUrl("HTTP://h/a").startsWith("personallocal:"));
}

TEST(PageAddresses, CanBeReplacedInDebugModeWhichIsReadOnce)
{
    // The setting that replaces each page, in the pages' order; the first is left empty.
    const QStringList keys = QString("testOnlineChartInsert testOnlineChartRecommend_QB testOnlineChartQelQuick "
                                     "testOnlineCharTaskPanel testOnlineCharDs testDsChartTaskPanel "
                                     "testFeatureTaskPanel testFeatureWebChartTaskPanel testFeatureDychartTaskPanel "
                                     "testDychartQuickHelp testOnlineUserInfoPanel testOnlineChartCollect")
                                 .split(' ');
    QVariantMap settings{{"common/OnlineChartDebug", true}};
    // The replacement is used as it stands, without being checked for the form of an address.
    for (const QString &key : keys.mid(1))
        settings.insert("common/" + key, "any text " + key);
    TestHost host({.settings = settings});
    // This page has no replacement and keeps its own address. The call must come before the switch
    // below, because it is the one that reads the debug flag.
    EXPECT_TRUE(webPageUrl(KxOnlineChartPage::RecentCharts).endsWith("/recent-charts"));
    standin::Environment::setSetting("common/OnlineChartDebug", false);
    // The number is cast to a page, so the keys above must follow the order of the enum.
    for (int page = 1; page < keys.size(); ++page)
        EXPECT_EQ(webPageUrl(KxOnlineChartPage(page)), "any text " + keys[page]);
}

} // namespace
