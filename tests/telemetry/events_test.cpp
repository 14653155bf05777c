#include "services/state/kxonlinechartstylecontroll.h"
#include "standin/charts/charttype.h"
#include "telemetry/beautifyreports.h"
#include "telemetry/chartreports.h"
#include "telemetry/directreports.h"
#include "telemetry/eventmatchers.h"
#include "telemetry/kchartenumreportinfo.h"
#include "telemetry/kxchartdialogpagereporter.h"
#include "telemetry/kxchartloadtimetracker.h"

#include "dizaver/kdcinfoc.h"

#include <QApplication>
#include <QDialog>
#include <QHideEvent>
#include <QMultiHash>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

namespace {

struct Case
{
    std::function<void()> report;
    QString event;
    Fields fields;
};

void expectEvents(TestHost &host, const QList<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.event + ' ' + c.fields.value("nox")));
        host.clearEvents();
        c.report();
        ASSERT_EQ(host.events().size(), 1);
        EXPECT_EQ(host.events().first().name, c.event);
        EXPECT_EQ(fieldsOf(host.events().first()), c.fields);
    }
}

KRecommendInfo sampleRecord()
{
    KRecommendInfo record;
    record.id = "7";
    record.chartType = "clustered-column";
    record.uuid = "700";
    record.name = "Dawn %2";
    record.policy = "hot";
    record.downloadKey = "key";
    record.mkKey = "mk";
    record.recommendId = "rec_1";
    return record;
}

} // namespace

TEST(ChartEvents, CarryExactlyTheirFields)
{
    TestHost host({.app = "orv", .user = "ann"});
    KxOnlineChartStyleControll::instance()->setUseDocTheme(true);
    QDialog dialog;
    dialog.setProperty("entrance", "door");
    dialog.setProperty("entry_id", "e");
    dialog.setProperty("track_id", "the dialog's");
    QWidget widget(&dialog);
    widget.setProperty("track_id", "t");

    const auto common = [](const QString &type, const QString &position) {
        return Fields{{"component", "orv"},        {"func", "tilbo_chart"},
                      {"is_login", "true"},        {"event_time", "<time>"},
                      {"func_version", "2024.11"}, {"first_entry", "door"},
                      {"element_type", type},      {"page_name", "p"},
                      {"navigation", ""},          {"nox", "tilbo_chart.p." + position + '[' + type + ']'},
                      {"entry_id", "e"},           {"track_id", "t"}};
    };
    const Fields element = {{"module_name", "m"}, {"element_name", "el"}};
    const Fields resource = {{"resource_id", "7"},       {"resource_name", "Dawn %2"},
                             {"resource_uuid", "700"},   {"recommend_id", "rec_1"},
                             {"resource_type", "chart"}, {"policy", "hot"},
                             {"file_type", "1"},         {"zone", "free"},
                             {"is_doctype", "true"}};
    const Fields category = {{"first_cat_name", ""}, {"second_cat_name", "Clustered Column"}};
    const Fields button = common("button", "m.el") | element;
    const Fields item = common("resource", "m.el") | element | resource | category | Fields{{"view", "4"}};
    const Fields download = {{"act", "download"}, {"download_key", "key"}};

    const auto page = makePageReportInfo(&widget, "@p");
    const auto plain = makeButtonReportInfo("@p", "el@m", &widget);
    const auto rich = makeResourceButtonReportInfo("@p", "el@m", &widget, sampleRecord());
    const QList<Case> cases = {
        {[&] { reportPageDisplay(page); }, "tilbo_chart_display", common("page", "0.0")},
        {[&] { reportPageStay(page, 25); }, "tilbo_chart_stay", common("page", "0.0") | Fields{{"duration", "25"}}},
        {[&] { reportButtonDisplay(plain); }, "tilbo_chart_display", button},
        {[&] { reportButtonClick(rich); }, "tilbo_chart_click", button | resource},
        {[&] { reportButtonEvent("close", plain); }, "tilbo_chart_close", button},
        {[&] { reportButtonAction(rich, "download"); }, "tilbo_chart_click", button | resource | category | download},
        {[&] { reportResourceDisplay(rich); }, "tilbo_chart_display", item},
        {[&] { reportResourceHover(rich); }, "tilbo_chart_hover", item},
        {[&] { reportResourceAction(rich, "use"); }, "tilbo_chart_click", item | Fields{{"act", "use"}}},
        {[&] { reportResourceAction(rich, "download"); }, "tilbo_chart_click", item | download},
        // Without a page there are no common fields, and an unknown placeholder gives nothing.
        {[&] {
             reportButtonClick(makeElementReportInfo("el", nullptr, {{"a", "b"}, {"{odd}", "x"}}));
         },
         "tilbo_chart_click",
         {{"a", "b"}, {"component", "orv"}}},
    };
    expectEvents(host, cases);
}

TEST(ChartEvents, OfADialogCarryItsPageAndCategories)
{
    TestHost host;
    QDialog dialog;
    dialog.setProperty("charttype", standin::charts::ClusteredColumn);
    QWidget preview(&dialog);
    preview.setObjectName("chartPreview");
    QScrollArea area(&preview);
    area.verticalScrollBar()->setRange(0, 100);
    host.clearEvents();
    installDialogPageReporter(&dialog);

    const auto common = [&dialog](const QString &type, const QString &position) {
        return Fields{{"component", "qel"},
                      {"func", "tilbo_chart"},
                      {"is_login", "false"},
                      {"event_time", "<time>"},
                      {"func_version", "2024.11"},
                      {"first_entry", "rknull"},
                      {"element_type", type},
                      {"page_name", "chartwins_classpage"},
                      {"navigation", "type"},
                      {"nox", "tilbo_chart.chartwins_classpage." + position + '[' + type + ']'},
                      {"entry_id", dialog.property("entry_id").toString()},
                      {"track_id", dialog.property("track_id").toString()}};
    };
    const Fields page = common("page", "0.0");
    const Fields categories = {{"first_cat_name", "Column"}, {"second_cat_name", "Clustered Column"}};

    reportPageDisplay(makePageReportInfo(&area, {}), "resource_list");
    for (const int position : {10, 20})
        area.verticalScrollBar()->setValue(position);
    QHideEvent hide;
    QCoreApplication::sendEvent(&dialog, &hide);

    const QList<TestHost::Event> events = host.events();
    ASSERT_EQ(events.size(), 4);
    const std::pair<QString, Fields> expected[] = {
        {"tilbo_chart_display", page | categories},
        {"tilbo_chart_display", common("moudle", "resource_list.0") | Fields{{"module_name", "resource_list"}}},
        {"tilbo_chart_stay", page | Fields{{"duration", events[2].fields["duration"]}}},
        {"tilbo_chart_scroll", page | categories | Fields{{"scroll_number", "2"}, {"pre_nox", page["nox"]}}},
    };
    for (int i = 0; i < events.size(); ++i)
        EXPECT_EQ(std::pair(events[i].name, fieldsOf(events[i])), expected[i]);
}

TEST(ChartEvents, StrongerSourcesWin)
{
    TestHost host;
    QWidget widget;
    widget.setProperty("{first_cat_name}", "pie");
    widget.setProperty("{shared}", "widget");
    widget.setProperty("{duration}", "widget");
    widget.setProperty("{navigation_status}", "");
    widget.setProperty("isExpand", true);
    const KReportFields given = {{"shared", "given"},
                                 {"page_name", "given"},
                                 {"navigation_status", "given"},
                                 {"download_key", "given"},
                                 {"{download_info}", ""}};
    const auto info = makePageReportInfo(&widget, "@p@entry", given);

    host.clearEvents();
    reportPageStay(info, 5);
    const Fields fields = fieldsOf(host.events().first());
    EXPECT_EQ(fields["page_name"], "p");
    EXPECT_EQ(fields["first_entry"], "entry");
    EXPECT_EQ(fields["is_login"], "false");
    EXPECT_EQ(fields["duration"], "5");
    EXPECT_EQ(fields["shared"], "widget");
    EXPECT_EQ(fields["first_cat_name"], "Pie");
    EXPECT_EQ(fields["navigation_status"], "unfold");
    EXPECT_EQ(fields["download_key"], "given") << "an empty placeholder leaves the plain field";

    reportResourceDisplay(info);
    EXPECT_EQ(host.events().last().fields["first_cat_name"], "pie") << "the group takes the property as it is";
}

TEST(ChartEvents, NameTheKindAndZoneOfATemplate)
{
    TestHost host;
    const struct
    {
        int type;
        bool store;
        bool preset;
        QString expected;
    } cases[] = {
        {1, true, false, "chart tilbo"},  {1, true, true, "chart default"},    {2, true, false, "dychart dychart"},
        {4, true, false, "webchart web"}, {3, false, false, "unknown_3 free"},
    };
    for (const auto &c : cases) {
        KRecommendInfo record = sampleRecord();
        record.type = c.type;
        record.isStoreTemplate = c.store;
        record.zoneDefault = c.preset;
        reportResourceDisplay(makeItemReportInfo("el", nullptr, record));
        const auto fields = host.events().last().fields;
        EXPECT_EQ(fields["resource_type"] + ' ' + fields["zone"], c.expected);
    }
}

TEST(ChartEvents, OutliveTheirWidget)
{
    TestHost host;
    auto widget = std::make_unique<QWidget>();
    const auto info =
        makeButtonReportInfo("@p", "el", widget.get(), placeholders({"navigation_status", "noxAsPrenox"}));
    widget.reset();

    reportResourceDisplay(info);
    const Fields fields = fieldsOf(host.events().last());
    EXPECT_EQ(fields.value("first_cat_name", "absent"), "");
    EXPECT_FALSE(fields.contains("navigation_status"));
}

TEST(DirectEvents, CarryExactlyTheirFields)
{
    TestHost host({.app = "vyx"});
    const KChartEnumReportInfo batch = {"t", "bubble", "7", "first", "second", "e", true, 25, 10};
    const Fields bar = {{"track_id", "t"},
                        {"entry_id", "e"},
                        {"first_entry", "first"},
                        {"second_entry", "second"},
                        {"element_type", "button"},
                        {"page_name", "chart_right_page"},
                        {"module_name", "batch_beautify"},
                        {"element_name", "progress_bar"},
                        {"button_name", "apply_all"},
                        {"component", "vyx"},
                        {"func_version", "2024.11"},
                        {"chart_type", "bubble"},
                        {"chart_number", "25"},
                        {"resource_id", "7"},
                        {"resource_type", "chart"}};
    const Fields vornel = {{"component", "vyx"},    {"userid", ""},       {"hdid", KDcInfoCDetail::getHdid()},
                           {"mk_key", "mk"},        {"resource_id", "7"}, {"file_type", "1"},
                           {"resource_uuid", "700"}};
    const QList<Case> cases = {
        {reportQuickbarClick,
         "tilbo_chart_quickbar_buttonclick",
         {{"component", "vyx"}, {"from", "right_tool_onlinechart_btn"}, {"button_name", "right_tool_onlinechart_btn"}}},
        {reportQuickbarDisplay,
         "tilbo_chart_quickbar_buttondisplay",
         {{"component", "vyx"}, {"button_name", "right_tool_chartstyle_style"}}},
        {[&] { reportBatchBeautifyDisplay(batch); }, "tilbo_beautify_display", bar},
        {[&] { reportBatchBeautifyClick(batch); }, "tilbo_beautify_click", bar | Fields{{"chart_number_stop", "10"}}},
        {[&] {
             KChartEnumReportInfo sheet = batch;
             sheet.all = false;
             reportBatchBeautifyDisplay(sheet);
         },
         "tilbo_beautify_display", bar | Fields{{"button_name", "apply_current"}}},
        {[] { reportVornelShow(sampleRecord()); }, "vornel_show", vornel},
        {[&] {
             reportVornelClick({}); // No key, no event.
             host.account()->signIn("ann");
             reportVornelClick(sampleRecord());
         },
         "vornel_click", vornel | Fields{{"userid", "ann"}}},
    };
    expectEvents(host, cases);
}

TEST(BeautifyEvents, CarryExactlyTheirFields)
{
    TestHost host;
    const KRecommendInfo record = sampleRecord();
    for (const bool floating : {true, false}) {
        const QString page = floating ? "chart_basicfloat_page" : "chart_dropdown_page";
        const QString entry = floating ? "basic_float" : "restab";
        const auto nox = [&](const char *position) { return "tilbo_beautify." + page + '.' + position; };
        const Fields base = {{"component", "qel"}, {"func_version", "v1.0"}, {"entry_id", "e"}, {"track_id", "t"}};
        const Fields report = base
                              | Fields{{"func", "tilbo_beautify"},
                                       {"first_entry", entry},
                                       {"second_func", "chart"},
                                       {"second_entry", entry + "_chart"},
                                       {"page_name", page}};
        const Fields preset = base
                              | Fields{{"pre_nox", nox("default_resource_list.0[module]")},
                                       {"nox", nox("default_resource_list.resource[resource](3)")}};
        const Fields item = report
                            | Fields{{"pre_nox", nox("0.0[page]")},
                                     {"nox", nox("resource_list.resource[resource](3)")},
                                     {"event_id", "9345"},
                                     {"module_name", "resource_list"},
                                     {"element_name", "resource"},
                                     {"element_type", "resource"},
                                     {"element_position", "3"},
                                     {"policy", "hot"},
                                     {"file_type", "1"},
                                     {"resource_id", "7"},
                                     {"resoruce_type", "chart"},
                                     {"resoruce_name", "Dawn %2"},
                                     {"resource_uuid", "700"},
                                     {"resource_source", "recommend"},
                                     {"recommend_id", "r"}};
        const QList<Case> cases = {
            {[&] { reportBeautifyDefaultListDisplay("e", "t", floating); }, "tilbo_beautify_display",
             base | Fields{{"nox", nox("default_resource_list.0[module]")}}},
            {[&] { reportBeautifyDefaultItemDisplay("e", "t", floating, 3); }, "tilbo_beautify_display", preset},
            {[&] { reportBeautifyDefaultItemClick("e", "t", floating, 3); }, "tilbo_beautify_click", preset},
            {[&] { reportBeautifyPageDisplay(floating, "e", "t"); }, "tilbo_beautify_display",
             report | Fields{{"nox", nox("0.0[page]")}, {"event_id", "9381"}, {"element_type", "page"}}},
            {[&] { reportBeautifyMoreClick(floating, "e", "t", "more"); }, "tilbo_beautify_click",
             report
                 | Fields{{"nox", nox("resource_list.more[button]")},
                          {"event_id", "9385"},
                          {"element_name", "more"},
                          {"element_type", "button"},
                          {"event_time", "<time>"}}},
            {[&] { reportBeautifyItemDisplay(floating, "e", "t", 3, record, "r"); }, "tilbo_beautify_display", item},
            {[&] { reportBeautifyItemClick(floating, "e", "t", 3, record, "download", "", "r"); },
             "tilbo_beautify_click",
             item
                 | Fields{{"event_id", "9346"},
                          {"act", "download"},
                          {"error_code", "1"},
                          {"error_reason", ""},
                          {"download_key", "key"}}},
            {[&] { reportBeautifyItemClick(floating, "e", "t", 3, record, "use", "no", "r"); }, "tilbo_beautify_click",
             item | Fields{{"event_id", "9346"}, {"act", "use"}, {"error_code", "0"}, {"error_reason", "no"}}},
        };
        expectEvents(host, cases);
    }
}

TEST(BeautifyEvents, SendACallersBaseFieldBesideTheBasesOwn)
{
    TestHost host;
    postBeautifyEvent("tilbo_beautify_display", {{"component", "caller"}});
    postBeautifyReport(false, "tilbo_beautify_click", {{"func_version", "caller"}, {"page_name", "caller"}});

    // The host may report something of its own meanwhile.
    const QList<TestHost::Event> displays = host.events("tilbo_beautify_display");
    const QList<TestHost::Event> clicks = host.events("tilbo_beautify_click");
    ASSERT_EQ(displays.size(), 1);
    ASSERT_EQ(clicks.size(), 1);
    const auto values = [](const TestHost::Event &event, const QString &key) {
        return QMultiHash<QString, QString>(event.fields).values(key);
    };
    EXPECT_EQ(values(displays[0], "component"), (QStringList{"caller", "qel"}));
    EXPECT_EQ(values(clicks[0], "func_version"), (QStringList{"caller", "v1.0"}));
    EXPECT_EQ(values(clicks[0], "page_name"), (QStringList{"caller", "chart_dropdown_page"}));
}

TEST(LoadTimes, AreSentOnceATrackIsComplete)
{
    TestHost host({.user = "ann"});
    auto *tracker = KxChartLoadTimeTracker::instance();
    const auto load = [tracker](const QString &track, const QString &creation) {
        QObject view;
        view.setProperty("livepreview_track_id", track);
        tracker->addViewTime(&view, "cef_create_span", creation, true);
        tracker->addTime(track, "upload_local_time", "30", true);
        tracker->addTime(track, "upload_local_time", "99", false);
        tracker->addTime(track, "first_preview_response_time", "200", true);
    };
    const auto uploads = [&host] { return host.events("tilbo_chart_upload"); };

    load("taskbar", "120");
    ASSERT_EQ(uploads().size(), 1);
    Fields fields = fieldsOf(uploads().last());
    EXPECT_NEAR(fields.take("event_time").toLongLong(), QDateTime::currentSecsSinceEpoch(), 600) << "in seconds";
    EXPECT_EQ(fields, (Fields{{"component", "qel"},
                              {"from", "taskbar"},
                              {"is_login", "1"},
                              {"show_time", "320"},
                              {"upload_local_time", "30"},
                              {"first_preview_response_time", "200"}}));

    // The dialog's track waits for its gallery, and starts anew after each event.
    for (const auto &[creation, shown] : {std::pair{"120", "320"}, {"0", "7"}}) {
        host.clearEvents();
        load("chartwins", creation);
        EXPECT_TRUE(uploads().isEmpty());
        tracker->addTime("chartwins", "show_time", "7", true);
        ASSERT_EQ(uploads().size(), 1);
        EXPECT_EQ(uploads().last().fields["show_time"], shown);
    }
}
