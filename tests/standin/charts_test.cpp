/*
 * Checks that charts and their templates survive type lookups, data rules, JSON, service ids,
 * files and drawing. The round-trip and damage tests share darkPie() as their fixture, so changing
 * its values also changes the text that the damage table edits. The renderer test draws each chart
 * once as a reference and then swaps its data.
 */
#include "standin/charts/charttemplate.h"
#include "standin/charts/renderer.h"
#include "standin/charts/samples.h"
#include "support/testhost.h"

#include <QJsonDocument>

#include <cmath>

#include <gtest/gtest.h>

using namespace standin::charts;

namespace {

ChartTemplate darkPie()
{
    // The id needs more than 32 bits, so a service id that shortened it would fail the round trip.
    return {.id = 5'000'000'000,
            .kind = Kind::Web,
            .type = chartTypeCode("normal-pie"),
            .name = "Dark",
            .look = presetLook(206, {Qt::red, Qt::green}),
            .region = {},
            .rule = "rows>=2"};
}

} // namespace

TEST(ChartTypes, KeysAndCodesLeadToEachOther)
{
    for (const ChartType &type : chartTypes()) {
        // Pointers are compared, so the lookup has to return the table's own entry.
        EXPECT_EQ(findChartType(chartTypeCode(type.key)), &type) << type.key;
        EXPECT_EQ(findChartType(type.category().toLower())->family(), type.family()) << type.key;
    }
    EXPECT_EQ(chartTypeCode("combo"), 0x140000);
    EXPECT_EQ(chartTypeKey(chartTypeCode("column")), "clustered-column");
    EXPECT_EQ(chartTypeCode("Clustered-Column"), 0);
    EXPECT_EQ(chartTypeKey(0), "");
}

TEST(ChartData, RulesAreMetOnlyWhenEveryConditionIs)
{
    // Each rule is tried on 3 series and 4 rows. In "series>=2;rows>=5" the first condition holds
    // but 4>=5 does not, so the rule fails. An empty rule is met; an unknown name such as columns
    // is not.
    const std::pair<const char *, bool> cases[] = {
        {"", true},           {"series>=3;rows<=4", true}, {"series=3", true}, {"series>=2;rows>=5", false},
        {"series<=2", false}, {"rows=3", false},           {"rows>3", false},  {"columns>=1", false},
    };
    for (const auto &[rule, met] : cases)
        EXPECT_EQ(matchesDataRule(rule, 3, 4), met) << rule;
}

TEST(Chart, SurvivesJsonWithEmptyCellsAndCategoryLevels)
{
    Chart chart = darkPie().sample();
    // NaN never equals itself and JSON cannot hold it, so empty cells need another written form
    // and a comparison that treats them as equal.
    chart.data = {{{"Jan", "2025"}, {"Feb"}}, {{"A", {NAN, 0.1}}, {"", {}}}};
    EXPECT_EQ(Chart::fromJson(QJsonDocument::fromJson(QJsonDocument(chart.toJson()).toJson()).object()), chart);
}

TEST(ChartTemplate, DressesAChartAndKeepsItsContent)
{
    const auto loaded = ChartTemplate::fromServiceId(darkPie().toServiceId());
    ASSERT_EQ(loaded, darkPie());

    const Chart before = sampleChart(ClusteredColumn);
    Chart chart = before;
    // The palette passed in wins over the template's red and green.
    loaded->applyTo(chart, {Qt::blue});
    EXPECT_EQ(chart.data, before.data);
    EXPECT_EQ(chart.title, before.title);
    EXPECT_EQ(chart.type, loaded->type);
    EXPECT_EQ(chart.look.background, loaded->look.background);
    EXPECT_EQ(chart.look.palette, QList<QColor>{Qt::blue});
}

TEST(ChartTemplate, RefusesADamagedFile)
{
    // If a text on the left were absent from the file, nothing would be damaged and the check
    // would fail, so the table has to follow the spelling that toFileContent() writes.
    const QByteArray good = darkPie().toFileContent();
    const std::pair<const char *, const char *> damages[] = {
        {"template/1", "template/2"},
        {"normal-pie", "pizza"},
        {"webchart", "other"},
        {"#ff0000", "#ff00zz"},
        {R"("#ff0000","#00ff00")", ""},
        {R"("barWidth":80)", R"("barWidth":800)"},
        {R"("labels":true)", R"("labels":1)"},
        {R"("name":"Dark",)", ""},
        {"}", ""},
    };
    for (const auto &[from, to] : damages)
        EXPECT_FALSE(ChartTemplate::fromFileContent(QByteArray(good).replace(from, to))) << from;
}

TEST(Renderer, DrawsEveryTypeAndSurvivesAnyData)
{
    TestHost host;
    constexpr QSize Size(215, 120);
    const ChartData oddData[] = {
        {},
        {{}, {{"no values", {}}}},
        {{{"same"}, {"same"}}, {{"<b>", {NAN, NAN}}}},
        {{}, {{"zero", {0}}, {"longer", {0, 0, 0}}}},
        {{{"1e308"}, {"nan"}}, {{"a", {-1e308, INFINITY}}, {"b", {-3, 1e-300}}, {"c", {1}}, {"d", {2}}, {"e", {3}}}},
    };

    QList<Chart> charts = {
        ChartTemplate{.kind = Kind::Map, .name = {}, .look = {}, .region = "world", .rule = {}}.sample()};
    for (const ChartType &type : chartTypes())
        charts.append(sampleChart(type.code, 204));
    for (Chart &chart : charts) {
        const QImage drawn = renderChart(chart, Size);
        for (const ChartData &data : oddData) {
            chart.data = data;
            EXPECT_NE(renderChart(chart, Size), drawn) << qPrintable(chartTypeKey(chart.type));
        }
    }
}
