/*
 * Checks the addresses built from the host's domain settings, the installation of the icon
 * package, and the posting of telemetry events. Each test first creates a TestHost with the
 * settings it needs, because the functions under test take no host argument. Telemetry is read
 * back in two ways: as recorded events and as the last line of the file in the data folder.
 */
#include "services/host/client.h"
#include "services/host/packages.h"
#include "services/host/telemetrysender.h"
#include "support/testhost.h"

#include <QDir>
#include <QUrlQuery>

namespace {

TEST(Client, BuildsAddressesOnTheHostsDomains)
{
    const TestHost host(
        {.app = "vyx",
         .settings = {{"domains/tilboapiorv", "http://store.test"}, {"domains/feedback", "http://help.test/form"}}});
    EXPECT_EQ(domainUrl("client-mall"), "http://store.test/proxy/client-mall");
    // A domain missing from the settings gives an empty address, not a partial one.
    EXPECT_EQ(domainUrl("unknown"), "");
    EXPECT_EQ(feedbackUrl("图 表"),
              "http://help.test/form?app_type=client&app_name=vyx&app_dist=" + KDcInfoCDetail::getMC()
                  + "&app_version=" + KDcInfoCDetail::getVersion() + "&product_name=%E5%9B%BE%20%E8%A1%A8");

    // A host may write its name in capitals.
    QCoreApplication::setApplicationName("VYX");
    EXPECT_TRUE(isVyxApp() && !isQelApp() && !isOrvApp());
}

TEST(Packages, ALanguageWithoutAnIconPackageOfItsOwnTakesTheFallbackFolders)
{
    const TestHost host({.settings = {{"common/language", "de_DE"}}});
    // Icons registered earlier in the process would hide a failed fallback, so they go first and
    // the assertion confirms it.
    uninstallTranslationAndIcons();
    ASSERT_FALSE(QFile::exists(":/icons/newmap.svg"));

    // Leave the package in the fallback folder only.
    const QString fallback = host.dataDir() + "/mui/plotbay/de_DE";
    QDir().mkpath(fallback);
    const QString installed = standin::Environment::pluginDir() + "/plotbay";
    // The order matters: the data is copied out of the installed package before that path is
    // removed. QFile::remove does not delete folders, so the path has to be a link.
    ASSERT_TRUE(QFile::copy(installed + "/mui/en_US/icons_svg.data", fallback + "/icons_svg.data"));
    ASSERT_TRUE(QFile::remove(installed));

    installTranslationAndIcons();
    EXPECT_TRUE(QFile::exists(":/icons/newmap.svg"));
}

TEST(TelemetrySender, CompletesAndCopiesEvents)
{
    TestHost host({.app = "orv"});
    QCoreApplication::setApplicationName("Orv");
    // Drops whatever was recorded during setup, since the list below must match exactly.
    host.clearEvents();
    const QString flag = "sfnngr_swyyiu_mxt_jkb_linga_plgohu";
    // An event without a name or without fields is not posted.
    postTelemetryEventIfAny({}, {{"a", "b"}});
    postTelemetryEventIfAny("no_fields", {});
    postTelemetryEvent("own", {{"component", "Mine"}, {flag, "01"}});
    // The flag must be exactly "1" to cause a copy, so "01" above causes none. The empty component
    // is filled with the lower-case application name, while "Mine" is kept.
    postTelemetryEvent("flagged", {{"component", ""}, {flag, "1"}}, 0, 0, KDcProbability::OneInHundred);

    using testing::FieldsAre;
    // The order is checked too: the copy follows its original, names it in sub_event_id and has
    // the same rate of 100.
    EXPECT_THAT(host.events(),
                testing::ElementsAre(
                    FieldsAre("own", TelemetryFields{{"component", "Mine"}, {flag, "01"}}, 1),
                    FieldsAre("flagged", TelemetryFields{{"component", "orv"}, {flag, "1"}}, 100),
                    FieldsAre("tilbo_commonality_data_tilbosvr",
                              TelemetryFields{{"component", "orv"}, {flag, "1"}, {"sub_event_id", "flagged"}}, 100)));

    reportCustomPageDisplay("dychart_max");
    QFile file(host.dataDir() + "/telemetry.jsonl");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed().split('\n').last(),
              R"({"event":"tilbo_chart_custom_pagedisplay","fields":{"component":"orv","pagename":"dychart_max"}})");
}

} // namespace
