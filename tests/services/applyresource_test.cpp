/*
 * Tests how chart templates are applied to a document: the undo step, the shape's tag, the log and
 * the pane that opens afterwards. fetchFirstOf() downloads a template through the services, so a
 * test that calls it first creates a TestHost with a store. The failure tests cover a damaged
 * file, a read-only document and a missing applier, and the rest cover running transactions, usage
 * reports for maps and what a tag must preserve.
 */
#include "hullkit/kcommand.h"
#include "hullkit/kcommands.h"
#include "hullkit/kformatstatictransguard.h"
#include "services/document/applyresource.h"
#include "services/document/hostaccess.h"
#include "services/document/selectedshapetag.h"
#include "services/network/downloads.h"
#include "services/paths/datafolders.h"
#include "services/store/storerequests.h"
#include "servicetest.h"
#include "standin/app/mainwindow.h"
#include "standin/host/document/document.h"

#include <QDialog>

using ktilboresnetwork::DownloadSuccessInfo;

namespace {

/// Lists the category in the real store, and downloads its first template.
std::pair<KRecommendInfo, DownloadSuccessInfo> fetchFirstOf(const QString &category)
{
    // Records the callback's arguments. next<1>() picks the second one, here the list of records
    // and below the download's details; an empty list gives a default record.
    Calls<QString, QList<KRecommendInfo>, int> lists;
    requestChartPageFloor(category, 0, 1, 20, lists.callback(), {});
    const KRecommendInfo record = lists.next<1>().value(0);

    Calls<QString, DownloadSuccessInfo> downloads;
    downloadChartResource(record, {}, true, downloads.callback(), {});
    return {record, downloads.next<1>()};
}

/// Stands in for the feature pane, which hears that the chart type may have changed.
class FeaturePane : public KCommand
{
    Q_OBJECT
public:
    using KCommand::KCommand;
    int changes = 0;

public slots:
    void onChartTypeChanged(const QVariantMap &) { ++changes; }
};

/// The chart process pane that opens by itself after a template has been applied.
const QVariantMap automaticPane{
    {"pluginName", "plotbay"}, {"targetid", "TpTilboChartProcess"}, {"func", "tilbo_infeature"},
    {"second_func", "chart"},  {"first_entry", "task_auto"},        {"second_entry", "task_auto_chart"},
    {"autoPop", true},
};

class ApplyInEachApp : public testing::TestWithParam<std::string>
{
};

TEST_P(ApplyInEachApp, ATemplateGoesFromTheStoreIntoOneUndoStep)
{
    TestHost host({.app = GetParam().c_str(), .user = "ann", .store = true});
    standin::Document &document = host.document();
    // Kept for comparison after each undo.
    const standin::Content before = document.content();
    const auto [record, download] = fetchFirstOf("clustered-column");
    FeaturePane feature(host.window(), nullptr);
    host.window()->commands()->addCommand("TpChartFeature", &feature);

    // As from the Insert Chart dialog: the applier hears of the window behind it, and adds a chart.
    QDialog dialog(host.window());
    dialog.open();
    ASSERT_TRUE(applyOnlineChart(&dialog, download.filePath, record.id, "chart", true));
    dialog.close();
    EXPECT_TRUE(host.log().contains(R"("mainWindow":"standin::MainWindow")")) << host.log().toStdString();
    EXPECT_TRUE(host.log().contains(QString(R"("appId":"orv_pc_plotbay","req_id":"","type":"online_chart"}, )"
                                            R"(params {"id":"1001","isThemeOverride":true,"resType":"chart",)"
                                            R"("resourcePath":"%1"})")
                                        .arg(download.filePath)));
    EXPECT_EQ(document.currentPage().shapes.size(), before.pages[before.selection.page].shapes.size() + 1);
    const QString tag = document.selectedShape()->description;
    // The description is the JSON in hex digits, starting with "7b0a" for the brace and the line
    // break.
    EXPECT_EQ(QByteArray::fromHex(tag.toLatin1()), "{\n    \"chartResId\": \"1001\"\n}\n");
    // fromHex() reads capital digits just as well, so lower case needs a check of its own.
    EXPECT_EQ(tag, tag.toLower());
    EXPECT_EQ(std::tuple(host.window()->lastPaneRequest().params, feature.changes), std::tuple(automaticPane, 1));
    EXPECT_EQ(document.undoStack().undoText(), "Apply Online Chart");
    // One undo must bring back the whole document and leave nothing more to undo, which shows that
    // chart, tag and formatting form a single step.
    document.undo();
    EXPECT_TRUE(document.content() == before);
    EXPECT_FALSE(document.canUndo());

    // The pane that opened put its own feature command in place of ours.
    host.window()->commands()->addCommand("TpChartFeature", &feature);
    // Replaces the last pane request with an empty one, so that the check below cannot succeed on
    // the request from the first half.
    host.window()->showTaskPane({}, {});
    ASSERT_TRUE(applyChartStyleInTransaction(download.filePath, record.id, false, 0));
    EXPECT_FALSE(document.content() == before);
    // The count runs on from the first half: one change from the inserted chart and one from the
    // style.
    EXPECT_EQ(std::tuple(host.window()->lastPaneRequest().params, feature.changes), std::tuple(automaticPane, 2));
    document.undo();
    EXPECT_TRUE(document.content() == before);
    EXPECT_FALSE(host.log().contains("plotbay_user"));
}

// The app's name becomes the test's suffix, so a failure shows which app it concerns.
INSTANTIATE_TEST_SUITE_P(, ApplyInEachApp, testing::Values("orv", "qel", "vyx"),
                         [](const auto &info) { return info.param; });

TEST(Apply, ADamagedTemplateChangesNothingAndIsMonitored)
{
    TestHost host;
    const standin::Content before = host.document().content();
    // The damaged file lies where a downloaded template would, and both ways of applying read it
    // from there. Neither may leave a change, an undo step or an open transaction.
    putFile(crtxCachePath("1"), "{ damaged");

    EXPECT_FALSE(applyOnlineChart(host.window(), crtxCachePath("1"), "1", "chart", true));
    EXPECT_FALSE(applyChartStyleInTransaction(crtxCachePath("1"), "1", false, 0));
    EXPECT_TRUE(host.document().content() == before);
    EXPECT_FALSE(host.document().canUndo() || host.document().inTransaction());
    EXPECT_TRUE(host.log().contains("resapply from tilboResApply: common"));
}

TEST(Apply, ARefusalIsLoggedButNotMonitored)
{
    TestHost host({.user = "ann", .store = true});
    const auto [record, download] = fetchFirstOf("stacked-bar");
    // Set only after the download, so that applying is the one step that is refused.
    host.document().setMode({.readOnly = true});

    EXPECT_FALSE(applyOnlineChart(host.window(), download.filePath, record.id, "chart", true));
    // The error code must be in the log, while the "from tilboResApply" entry that a damaged
    // template causes must be absent.
    EXPECT_TRUE(host.log().contains("errorcode 17"));
    EXPECT_FALSE(host.log().contains("from tilboResApply"));
}

TEST(Apply, WithoutTheApplierIsErrorSix)
{
    TestHost host({.missing = {"ktilboresapply"}});
    QVariantMap result;
    EXPECT_EQ(applyTilboResource({}, {}, result), 6);
    // The result is filled in even though no applier ran, so a caller can read is_ok in this case
    // too.
    EXPECT_EQ(result, (QVariantMap{{"is_ok", false}}));
    EXPECT_TRUE(host.log().contains("resapply from tilboResApply: common {}, params {}, result {}, errorcode 6"));
}

TEST(Apply, AStyleJoinsTheHostsRunningTransaction)
{
    TestHost host({.user = "ann", .store = true});
    const auto [record, download] = fetchFirstOf("clustered-column");

    // With a transaction already open, the style must not commit a step of its own: the undo stack
    // stays empty until end(true). The finished step then bears the style's text, not the "Format"
    // given here.
    KFormatStaticTransGuard::instance()->start(coreApplication(), "Format");
    EXPECT_TRUE(applyChartStyleInTransaction(download.filePath, record.id, false, 0));
    EXPECT_EQ(host.document().undoStack().count(), 0);
    KFormatStaticTransGuard::instance()->end(true);
    EXPECT_EQ(host.document().undoStack().undoText(), "Apply Online Chart");
}

TEST(Apply, OnlyAMapIsReportedAsUsed)
{
    TestServer proxy;
    // The setting sends the service's requests to the proxy, which passes them on to the real test
    // store and keeps a record for the checks below.
    TestHost host({.user = "ann", .store = true, .settings = {{"domains/tilboapiorv", proxy.url()}}});
    proxy.forwardTo(host.storeUrl());
    const QVariant serviceId = fetchFirstOf("dschart_china").second.details["third_id"];

    EXPECT_TRUE(applyDataServiceChart({{"id", "1"}, {"dschart_id", serviceId}, {"dschart_type", "dychart"}}));
    // The odd capitals check that the type is compared without regard to case.
    EXPECT_TRUE(applyDataServiceChart({{"id", "2"}, {"dschart_id", serviceId}, {"dschart_type", "mAp"}}));
    ASSERT_TRUE(waitUntil([&] { return proxy.count("/user/lateuse/*") > 0; }));
    // The first report carries id 2, so the chart with id 1, applied before it, was not reported.
    // The id goes in as text and comes out as a number.
    EXPECT_EQ(proxy.requests("/user/lateuse/*").first().json()["moban_id"], 2);
    EXPECT_TRUE(host.log().contains(R"(common {"appId":"orv_pc_plotbay","req_id":"","type":"dscharts"}, params)"));
    EXPECT_EQ(host.window()->lastPaneRequest().params, automaticPane);
}

TEST(ChartTag, KeepsOtherMembersAndForeignDescriptions)
{
    TestHost host;
    standin::Document &document = host.document();
    // Puts the description on the selected shape, sets the tag and returns what the description
    // has become.
    const auto tagged = [&](const QString &description) {
        document.editShape(document.selectedShape()->id,
                           [&](standin::Shape &shape) { shape.description = description; });
        setChartShapeTag("chartResId", "5");
        return document.selectedShape()->description;
    };
    // Plain text does not decode to a tag, so it is taken for the user's own and left unchanged.
    EXPECT_EQ(tagged("Sales by quarter"), "Sales by quarter");
    // A description that is a tag keeps its other members: "owner" stays, and "chartResId" goes
    // from 4 to 5.
    EXPECT_EQ(decodeShapeTag(tagged(QByteArray(R"({"owner": "x", "chartResId": "4"})").toHex())),
              (QJsonObject{{"owner", "x"}, {"chartResId", "5"}}));
}

} // namespace

#include "applyresource_test.moc"
