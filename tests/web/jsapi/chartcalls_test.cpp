#include "web/jsapi/pagecalltest.h"

#include "dizaver/jsonhelper.h"
#include "hullkit/kformatstatictransguard.h"
#include "hullkit/kxchangecharttypecommand.h"
#include "services/batch/kxchartshapeenummgr.h"
#include "services/document/hostaccess.h"
#include "services/state/sharedparams.h"
#include "services/util/smallservices.h"
#include "support/documents.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMessageBox>

namespace {

using namespace standin;

class ChartCalls : public PageCallTest
{
protected:
    using PageCallTest::PageCallTest;

    const charts::Chart &selectedChart() { return *document().selectedShape()->chart; }
    int redCharts()
    {
        int count = 0;
        for (const Page &sheet : document().pages()) {
            for (const Shape &shape : sheet.shapes)
                count += shape.chart && shape.chart->look.palette == redTemplate().look.palette;
        }
        return count;
    }
    QVariantMap selectionInfo()
    {
        return JsonHelper::convertStringToQJson(page.call("getSelectChartInfo")["result"].toString()).toVariantMap();
    }

    /// Two sheets of two column charts each, the first one selected.
    void openColumnCharts()
    {
        Shape column;
        column.geometry = {0, 0, 400, 300};
        column.chart = document().newChart(charts::ClusteredColumn);
        Content content = document().content();
        content.pages = {{.name = "A", .cells = {}, .shapes = {column, column}},
                         {.name = "B", .cells = {}, .shapes = {column, column}}};
        content.selection = {};
        document().open(content);
        document().selectShapes({document().currentPage().shapes.first().id});
    }
};

TEST_F(ChartCalls, ANativeChartIsOneUndoStepOrJoinsTheHostsOwn)
{
    expectAnswer("insertChart", "{charttype: 'doughnut'}", success("{status: 'ok'}"));
    EXPECT_EQ(selectedChart().type, charts::chartTypeCode("doughnut"));
    EXPECT_EQ(selectedChart().style, 201);
    EXPECT_EQ(lastUndoStep(), "Change Chart Type");

    KFormatStaticTransGuard::instance()->start(coreApplication(), "Host");
    expectAnswer("insertChart", "{charttype: 'line', chartstyle: 202}", success("{status: 'ok'}"));
    EXPECT_EQ(selectedChart().style, 202);
    EXPECT_EQ(document().undoStack().count(), 1);
    KFormatStaticTransGuard::instance()->end(true);
    EXPECT_EQ(document().undoStack().text(1), "Change Chart Type");

    document().setMode({.readOnly = true});
    expectAnswer("insertChart", "{charttype: 'pie'}", success("{status: 'error'}"));
    EXPECT_FALSE(document().inTransaction());
}

TEST_F(ChartCalls, AnOnlineChartIsDownloadedFromAMirrorInsertedAndTagged)
{
    QVariantMap arguments = offer(redTemplate());
    arguments["cdnUrlList"] = QStringList{arguments["url"].toString()};
    arguments["url"] = server.url("/gone");
    arguments["md5"] =
        QString(QCryptographicHash::hash(redTemplate().toFileContent(), QCryptographicHash::Md5).toHex());
    arguments["reportParams"] = QVariantMap{{"download_key", "key"}};
    arguments["download_key"] = "top";
    page.listen("onDownloadProgress");

    EXPECT_EQ(page.call("insertOnlineChart", arguments, "reply"), QVariantMap());
    expectReply("{status: 'ok'}");
    EXPECT_EQ(page.takeTexts("onDownloadProgress").value(0).count(R"("id":"77","progress":)"), 1);
    EXPECT_GT(server.count("/gone"), 0);
    EXPECT_EQ(redCharts(), 1);
    EXPECT_EQ(document().undoStack().count(), 1);
    EXPECT_EQ(page.call("getChartInfo")["result"].toMap()["chartResId"], "77");
    EXPECT_EQ(QVariant(reportParamsRegistry()["77"]), arguments["reportParams"]);
    EXPECT_TRUE(host.log().contains("download counted under key"));
    EXPECT_FALSE(host.log().contains("download counted under top"));

    // Without the override the template brings its look, and the document keeps its colours.
    const charts::ChartTemplate dark = darkTemplate();
    QVariantMap themed = offer(dark, "/dark");
    themed["isThemeOverride"] = false;
    page.call("insertOnlineChart", themed, "reply");
    expectReply("{status: 'ok'}");
    charts::Look themedLook = dark.look;
    themedLook.palette = document().theme().accents();
    EXPECT_TRUE(selectedChart().look == themedLook);
}

TEST_F(ChartCalls, AFailedDownloadOrApplyLeavesTheDocumentAlone)
{
    QVariantMap arguments = offer(redTemplate());
    arguments["resType"] = "nonsense";
    page.call("insertOnlineChart", arguments, "reply");
    expectReply("{status: 'error'}");

    arguments = offer(redTemplate());
    arguments.insert({{"id", "78"}, {"md5", QString(32, '0')}});
    page.call("insertOnlineChart", arguments, "reply");
    EXPECT_EQ(page.nextJson("reply")["result"].toMap()["status"], "error");
    arguments.insert({{"id", "81"}, {"md5", ""}, {"file_size", 1}});
    page.call("insertOnlineChart", arguments, "reply");
    EXPECT_EQ(page.nextJson("reply")["result"].toMap()["status"], "error");

    server.script("/damaged", Reply::ok("no template"));
    page.call("insertWebChart", {{"id", "79"}, {"url", server.url("/damaged")}}, "reply");
    expectReply("{status: 'error', message: 'apply error'}");

    for (const QString method : {"insertOnlineChart", "applyOnlineChartBatch", "insertWebChart"}) {
        page.call(method, {{"id", "80"}, {"url", server.url("/gone")}}, "reply");
        QVariantMap failure = page.nextJson("reply")["result"].toMap();
        EXPECT_EQ(failure.take("message").toString(), method == "insertWebChart" ? "download error" : "");
        EXPECT_EQ(failure.take("StatusCode"), 404);
        EXPECT_EQ(failure.take("url"), server.url("/gone"));
        EXPECT_EQ(failure.take("status"), "error");
        EXPECT_EQ(QStringList(failure.keys()), QStringList({"description", "errorCode"}));
    }
    EXPECT_EQ(document().undoStack().count(), 0);
}

TEST_F(ChartCalls, AnIdCannotLeadOutOfTheCacheFolder)
{
    QVariantMap arguments = offer(redTemplate());
    arguments["id"] = "../../x";
    page.call("insertOnlineChart", arguments, "reply");
    expectReply("{status: 'ok'}");

    QDirIterator templates(host.dataDir() + "/..", {"*.crtx"}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
    EXPECT_EQ(QFileInfo(templates.next()).canonicalPath(), QDir(host.dataDir() + "/onlinechart/cache").canonicalPath());
    EXPECT_FALSE(templates.hasNext());
}

TEST_F(ChartCalls, AWebChartIsInsertedOnlyOnRequestAndThenNeedsNoDataSource)
{
    document().selectShapes({});
    QVariantMap arguments = offer(redTemplate(charts::Kind::Web));
    page.call("insertWebChart", arguments, "reply");
    expectReply("{status: 'error', message: 'apply error'}");

    arguments["isNewInsert"] = true;
    page.call("insertWebChart", arguments, "reply");
    expectReply("{status: 'ok', message: 'ok'}");
    EXPECT_EQ(selectedChart().kind, charts::Kind::Web);
    const QVariantMap info = page.call("getChartInfo")["result"].toMap();
    EXPECT_EQ(QStringList(info.keys()), QStringList({"chartName", "chartNameSub"}));
    EXPECT_EQ(info["chartName"], "webchart");
    // The page's flag reaches the chart core as its flag for the document's colours.
    EXPECT_EQ(selectedChart().look.palette, document().theme().accents());

    owner.valid = false;
    arguments["isThemeOverride"] = false;
    page.call("insertWebChart", arguments, "reply");
    expectReply("{status: 'ok', message: 'ok'}");
    EXPECT_EQ(selectedChart().look.palette, redTemplate().look.palette);
}

TEST_F(ChartCalls, ADataServiceChartIsInsertedWithoutAnAnswer)
{
    EXPECT_EQ(page.call("orvInsertChart", {{"dschart_id", redTemplate(charts::Kind::Dynamic).toServiceId()}}),
              QVariantMap());
    EXPECT_EQ(selectedChart().kind, charts::Kind::Dynamic);
}

TEST_F(ChartCalls, AnInvalidDataSourceIsToldToTheUserAndThePageWhichMayHaveGone)
{
    owner.valid = false;
    for (const char *method :
         {"insertChart", "insertOnlineChart", "insertWebChart", "orvInsertChart", "applyOnlineChartBatch"}) {
        QString told;
        onModalBox([&](QWidget *box) { told = qobject_cast<QMessageBox *>(box)->text(); });
        expectAnswer(method, "{}", "{result: '1', msg: 'current datasource range invalid.'}");
        EXPECT_TRUE(told.startsWith("To create a chart, select the cells")) << method;

        const QPointer closing = openView(host.window());
        closing->api()->setOwnerCommand(&owner);
        onModalBox([&](QWidget *) { delete closing; });
        WebPage(closing).run(WebPage::callScript(method));
        EXPECT_TRUE(waitUntil([&] { return !closing; }));
    }

    // An empty range is for the fill-series extension, whatever the owner thinks of it.
    document().selectCells({40, 40, 3, 3});
    EXPECT_TRUE(view->api()->isDataSourceValid());
}

TEST_F(ChartCalls, ABatchRestylesTheSheetOrAllAndEndsWithItsPage)
{
    openColumnCharts();
    const auto runEnded = [&] { return redCharts() > 0 && !KxChartShapeEnumMgr::instance()->isRunning(); };
    expectAnswer("getBatchApplyEnable", "", success("{enable: true}"));

    QVariantMap arguments = offer(redTemplate());
    arguments["md5"] = QString(32, '0');
    page.call("applyOnlineChartBatch", arguments, "reply");
    ASSERT_TRUE(waitUntil(runEnded));
    EXPECT_EQ(redCharts(), 4);
    EXPECT_EQ(document().undoStack().count(), 1);
    EXPECT_EQ(page.takeTexts("reply"), QStringList());
    EXPECT_EQ(host.events("tilbo_beautify_display").value(0).fields["resource_id"], "77");

    // Without the override the template brings its look, and the document keeps its colours.
    document().undo();
    const charts::ChartTemplate dark = darkTemplate();
    QVariantMap themed = offer(dark, "/dark");
    themed["isThemeOverride"] = false;
    page.call("applyOnlineChartBatch", themed, "reply");
    QList<charts::Look> looks;
    const auto darkLooks = [&] {
        looks.clear();
        for (const Page &sheet : document().pages()) {
            for (const Shape &shape : sheet.shapes) {
                if (shape.chart && shape.chart->look.background == dark.look.background)
                    looks << shape.chart->look;
            }
        }
        return !looks.isEmpty() && !KxChartShapeEnumMgr::instance()->isRunning();
    };
    ASSERT_TRUE(waitUntil(darkLooks));
    charts::Look themedLook = dark.look;
    themedLook.palette = document().theme().accents();
    EXPECT_EQ(looks.count(themedLook), 4) << looks.size() << " charts took the template's look";
    document().undo();

    arguments["all"] = false;
    page.run(WebPage::callScript("applyOnlineChartBatch", arguments));
    ASSERT_TRUE(waitUntil([&] { return redCharts() > 0; }));
    delete view;
    EXPECT_TRUE(runEnded());
    EXPECT_EQ(redCharts(), 2);
    EXPECT_FALSE(document().inTransaction());
}

TEST_F(ChartCalls, PagesLearnWhatIsSelected)
{
    openColumnCharts();
    const int series = selectedChart().data.series.size();
    EXPECT_EQ(selectionInfo(), QVariantMap({{"isChartSelect", "1"},
                                            {"seriesCount", series},
                                            {"chartMainType", "Column"},
                                            {"isInsert", "0"},
                                            {"appname", "qel"}}));
    QVariantMap info = page.call("getChartInfo")["result"].toMap();
    EXPECT_NE(info.take("chartShapeId").toString(), "");
    EXPECT_EQ(info, QVariantMap({{"chartName", "column"},
                                 {"chartNameSub", "clustered-column"},
                                 {"keyword", "Column"},
                                 {"keywordSub", "Clustered Column"},
                                 {"chartResId", ""},
                                 {"tag", chartTypeCodeName("column")}}));
    // The chart's payload is made afresh for the type asked for, with the document's theme only on request.
    const auto payload = [this](const QVariantMap &arguments) {
        QVariantMap call{{"resType", "charts"}};
        call.insert(arguments);
        return page.call("onJsHandlerCallLivePreviewData", call)["result"].toMap();
    };
    const QVariantMap plain = payload({});
    ASSERT_NE(plain["slide_data_key"].toString(), "");
    EXPECT_FALSE(plain.contains("theme_color_info"));
    EXPECT_TRUE(payload({{"useTheme", true}}).contains("theme_color_info"));
    EXPECT_NE(payload({{"chartType", "pie"}})["slide_data_key"], plain["slide_data_key"]);

    expectAnswers({{"isDsDataFitRule", "{}", "{}"},
                   {"isDsDataFitRule", "{rule_new: 'series>=1'}", success("true")},
                   {"isDsDataFitRule", "{rule_new: 'series>=99'}", success("false")},
                   {"getLastChartInfo", "", success("{chartName: 'column'}")},
                   {"insertChart", "{charttype: 'combo'}", success("{status: 'ok'}")},
                   {"getBatchApplyEnable", "", success("{enable: false}")}});
    EXPECT_EQ(page.call("getChartInfo")["result"].toMap()["chartNameSub"], "combo");
    document().editShape(document().selectedShape()->id, [](Shape &shape) { shape.chart->data.series.removeLast(); });
    EXPECT_NE(payload({})["slide_data_key"], plain["slide_data_key"]);

    document().selectCells({40, 40, 1, 1});
    EXPECT_EQ(selectionInfo()["isChartSelect"], "0");
}

TEST_F(ChartCalls, ImagesAreRenderedUpToASensibleSize)
{
    const auto render = [this](QVariantMap arguments, const char *format) {
        arguments["charttype"] = "pie";
        const QVariantMap result = page.call("generateChartImage", arguments)["result"].toMap();
        return QImage::fromData(QByteArray::fromBase64(result["image"].toByteArray()), format).size();
    };
    EXPECT_EQ(render({{"width", 200}, {"height", 100}}, "png"), QSize(200, 100));
    EXPECT_EQ(render({{"width", 380}, {"format", "jpg"}}, "jpg"), QSize(380, 216));

    // A style is drawn as asked, and the first preset is the one taken when none is named.
    const auto picture = [this](const QVariantMap &style) {
        QVariantMap arguments{{"charttype", "pie"}, {"width", 60}, {"height", 40}};
        arguments.insert(style);
        return page.call("generateChartImage", arguments)["result"].toMap()["image"].toString();
    };
    EXPECT_EQ(picture({}), picture({{"chartstyle", 201}}));
    EXPECT_NE(picture({}), picture({{"chartstyle", 202}}));

    const QString none = success("{status: 'error', image: ''}");
    expectAnswers({{"canGenerateChartImage", "{charttype: 'pie'}", success("{status: true}")},
                   {"canGenerateChartImage", "{charttype: 'pie', chartstyle: 202}", success("{status: true}")},
                   {"canGenerateChartImage", "{charttype: 'pie', chartstyle: 1}", success("{status: false}")},
                   {"generateChartImage", "{charttype: 'pie', width: 8193, height: 10}", none},
                   {"generateChartImage", "{charttype: 'pie', width: 10, height: 8193}", none},
                   {"generateChartImage", "{charttype: 'pie', width: 2 ** 32 + 100, height: 100}", none}});
}

TEST_F(ChartCalls, TheTypeDialogsCommandIsAddedOnceAndPresetEachTime)
{
    const auto open = [this](const QString &params) {
        bool opened = false;
        onModalBox([&](QWidget *) { opened = true; });
        expectAnswer("openChartTypeDialog", params, success("{status: 'ok'}"));
        EXPECT_TRUE(waitUntil([&] { return opened; }));
        return qobject_cast<KxChangeChartTypeCommand *>(findCommandInCurrentWindow("ChartTypeDialogInvoker"));
    };
    KxChangeChartTypeCommand *command = open("{from: 'pane', charttype: 'pie'}");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->property("zmoCmd"), "InsertNewChart");
    EXPECT_EQ(command->property("entrance"), "pane");
    EXPECT_EQ(command->property("opentype"), charts::chartTypeCode("pie"));
    EXPECT_FALSE(command->isEmptyCellSwitchOn());

    document().selectCells({0, 0, 3, 3});
    EXPECT_EQ(open("{charttype: 'nonsense'}"), command);
    EXPECT_EQ(command->property("opentype"), 0);
    EXPECT_TRUE(command->isEmptyCellSwitchOn());

    command->setEnabled(false, KMultiControlBool::Policy);
    expectAnswer("openChartTypeDialog", "{charttype: 'line'}", success("{status: 'error'}"));
    EXPECT_EQ(command->property("charttype"), "nonsense");
}

struct ChartCallsInText : ChartCalls
{
    ChartCallsInText()
        : ChartCalls({.app = "orv"})
    {}
};

TEST_F(ChartCallsInText, WithoutASelectionPagesAreToldOfASampleChart)
{
    document().selectShapes({});
    EXPECT_EQ(selectionInfo(), QVariantMap({{"isChartSelect", "1"},
                                            {"seriesCount", 3},
                                            {"chartMainType", "Bar"},
                                            {"isInsert", "1"},
                                            {"appname", "orv"}}));
}

TEST_F(ChartCallsInText, TheTypeDialogIsOpenedByItsOtherCommandName)
{
    onModalBox([](QWidget *) {});
    expectAnswer("openChartTypeDialog", "{charttype: 'pie'}", success("{status: 'ok'}"));
    EXPECT_EQ(findCommandInCurrentWindow("ChartTypeDialogInvoker")->property("zmoCmd"), "InsertChart");
}

} // namespace
