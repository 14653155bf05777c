/*
 * Feeds handwritten replies to the parsers of the store's lists and floors and compares the
 * records that come out. The parsers expect an envelope with an ok result around the data, report
 * success as a bool and fill the containers passed in. The tests fix how numbers and ids are
 * converted, which entries are dropped, and which branch of a nested reply is followed.
 */
#include "services/store/floorparsers.h"
#include "services/store/listparsers.h"
#include "servicetest.h"

namespace {

// The data is pasted in as text, so it must be valid JSON by itself.
QByteArray okReply(const QByteArray &data)
{
    return R"({"result": "ok", "data": )" + data + '}';
}

TEST(ReplyParsers, RejectAnythingButAnOkEnvelope)
{
    TestHost host;
    // The last reply carries a usable item, so it is the result field alone that gets it rejected.
    for (const QByteArray reply : {"", "<html>", "[]", R"({"result": "fail", "data": {"items": [{"id": 1}]}})"}) {
        QList<KRecommendInfo> records;
        int total = -1;
        ChartTagList tags;
        CategoryIconMap icons;
        // Each parser has to return false for the next one to run, so a passing check has called
        // all four.
        EXPECT_FALSE(parseChartList({}, {}, reply, records, total) || parseChartStyleRecommend({}, reply, records)
                     || parseChartTags(reply, tags) || parseCategoryIcons(reply, icons));
        // Outputs keep their earlier values on failure: the total is still -1, not 0.
        EXPECT_TRUE(records.isEmpty() && total == -1);
    }
}

TEST(ChartListParser, ReadsEachKindAndCountsWhatItDrops)
{
    TestHost host;
    QList<KRecommendInfo> records;
    int total = 0;
    // The first id is 2^53 + 1, which a double would round to ...992, so ids must be read as whole
    // numbers. A uuid of 12.9 is cut to 12, while 1e30 and the string "7" both become 0. The rid
    // 4294967298 is 2^32 + 2 and wraps to 2.
    ASSERT_TRUE(parseChartList("pie", "r1", okReply(R"({"items": [
        {"id": 9007199254740993, "uuid": 12.9, "name": "A", "resource_key": 8, "moban_type": 3,
         "thumb_medium_url": "m", "chart_data": {"svg_url": "s"}},
        {"id": 2, "uuid": 1e30, "resource_key": 9, "file_type": 5, "rid": 4294967298, "sub_kind": 9001,
         "thumb_medium_url": "m", "thumb_big_url": "b",
         "dy_chart_data": {"rule_list": "rule", "demo_data_url": "demo", "gif_medium_url": "g", "gif_big_url": "G"}},
        {"id": 3, "uuid": "7", "resource_key": 76, "moban_type": 1, "web_chart_data": {"gif_medium_url": "w"}},
        {"id": 4, "resource_key": 10}, {"resource_key": 8}]})"),
                               records, total));
    // The total counts the items received, including the two that are dropped: one with
    // resource_key 10 and one without an id.
    EXPECT_EQ(total, 5);
    ASSERT_EQ(records.size(), 3);

    const KRecommendInfo &chart = records[0], &map = records[1], &web = records[2];
    // The address of the svg takes the place of both thumbnails, even though the item has a medium
    // one.
    EXPECT_EQ((QStringList{chart.id, chart.uuid, chart.name, chart.chartType, chart.recommendId, chart.policy,
                           chart.thumbUrl, chart.bigThumbUrl, chart.mobanType}),
              (QStringList{"9007199254740993", "12", "A", "pie", "r1", "OCC_OP", "s", "s", "3"}));
    EXPECT_EQ(std::tuple(chart.type, chart.fileType, chart.isStoreTemplate), std::tuple(1, 0, true));
    EXPECT_EQ((QStringList{map.uuid, map.thumbUrl, map.bigThumbUrl, map.ruleList, map.demoDataUrl, map.gifUrl,
                           map.bigGifUrl}),
              (QStringList{"0", "m", "b", "rule", "demo", "g", "G"}));
    // The keys 8, 9 and 76 give the types 1, 2 and 4. An item without moban_type still counts as a
    // store template, whereas the web chart with moban_type 1 does not.
    EXPECT_EQ(std::tuple(map.type, map.fileType, map.rid, map.subKind, map.isStoreTemplate),
              std::tuple(2, 5, 2, 9001, true));
    EXPECT_EQ(std::tuple(web.type, web.uuid, web.gifUrl, web.isStoreTemplate), std::tuple(4, "0", "w", false));
}

TEST(StyleRecommendParser, TakesWhatIsNoChartForADynamicOne)
{
    TestHost host;
    QList<KRecommendInfo> records;
    // The policy, mk key and material name stand outside the items and are copied into the record;
    // of several materials the first one counts. The item without an id is dropped.
    ASSERT_TRUE(parseChartStyleRecommend("Pie", okReply(R"({"alg": "mix", "transmitted_data": {"mk_key": "mk"},
        "config": {"material": [{"name": "first"}, {"name": "second"}]}, "items": [
        {"id": 5000000000, "resource_key": 8, "author_id": 1234, "thumb_medium_url": "m", "chart_data": {"svg_url": "s"}},
        {"id": 2, "thumbnail_url": "t", "gif_small_url": "g", "rule_list": "rule"}, {"name": "no id"}]})"),
                                         records));
    ASSERT_EQ(records.size(), 2);
    const KRecommendInfo &chart = records[0], &dynamic = records[1];
    // Unlike in the list parser, the big thumbnail stays empty when only the svg is given.
    EXPECT_EQ((QStringList{chart.id, chart.policy, chart.mkKey, chart.materialName, chart.authorId, chart.thumbUrl,
                           chart.bigThumbUrl}),
              (QStringList{"5000000000", "mix", "mk", "first", "1234", "s", ""}));
    // This item has no resource_key and becomes type 2, with its pictures and rule read from the
    // item itself, not from a nested object.
    EXPECT_EQ(std::tuple(dynamic.type, dynamic.thumbUrl, dynamic.gifUrl, dynamic.ruleList),
              std::tuple(2, "t", "g", "rule"));
}

TEST(StyleRecommendParser, PrefersAnExactTypeTagToAFamily)
{
    TestHost host;
    // An exact type wins over a family that comes earlier, and the first of two exact types is
    // taken. With families only, area is chosen over the earlier pie. The spelling with an
    // underscore matches nothing.
    const std::pair<QStringList, QString> rows[] = {
        {{"line", "clustered-bar", "stacked-bar"}, "clustered-bar"},
        {{"pie", "area", "no such type"}, "area"},
        {{"clustered_bar", "清新"}, ""},
    };
    for (const auto &[names, expected] : rows) {
        const QByteArray tags = R"([{"name": ")" + names.join(R"("}, {"name": ")").toUtf8() + R"("}])";
        QList<KRecommendInfo> records;
        parseChartStyleRecommend({}, okReply(R"({"items": [{"id": 1, "resource_key": 8, "new_tags": )" + tags + "}]}"),
                                 records);
        EXPECT_EQ(records.value(0).chartTypeTag, expected);
    }
}

TEST(FloorParsers, FollowTheFirstBranchToTheCategories)
{
    // The categories lie below the first child at each level, and their props are JSON inside a
    // string that has to be parsed again. Two entries share the logo key "pie" and the later one
    // stays. Props that cannot be parsed and empty entries are skipped.
    const QByteArray reply = okReply(R"({"children": [{"children": [{"children": [
        {"props": "{\"title\": \"Group\"}", "children": [
            {"content_package_id": 1, "props": "{\"logo_key\": \"pie\"}"},
            {"content_package_id": 2, "nodeCfgId": "n",
             "props": "{\"logo_key\": \"pie\", \"title\": \"Pie\", \"new_cate_ids\": [4], \"new_third_cate_ids\": [5, 6]}"},
            {"props": "not json"}, {}]}]}]},
        {"children": [{"children": [{"children": [{"props": "{\"logo_key\": \"second branch\"}"}]}]}]}]})");
    CategoryMap categories;
    ASSERT_TRUE(parseCategoryFloor(true, reply, categories));
    EXPECT_EQ(categories.keys(), QStringList{"pie"});
    // Fields missing from the reply are present as null, and the third-level ids [5, 6] are
    // wrapped in a further list.
    EXPECT_EQ(QJsonObject::fromVariantMap(categories["pie"]), jsonOf(R"({"content_package_id": 2, "node_cfg_id": "n",
        "content_package_type": null, "backup_content_package_ids": null, "new_22_category_ids": [4],
        "mix_22_category_ids": [[5, 6]], "title": "Pie", "parent_title": "Group"})"));

    // The map still holds the earlier entry, so the missing title shows that entries are replaced,
    // not merged.
    parseCategoryFloor(false, reply, categories);
    EXPECT_FALSE(categories["pie"].contains("title"));
    categories.clear();
    // A tree that ends before the categories counts as a failure.
    EXPECT_FALSE(parseCategoryFloor(false, okReply(R"({"children": [{}]})"), categories));
}

TEST(FloorParsers, FindTheFirstFloorContainerAtAnyDepth)
{
    QList<KSceneNaviItem> floors;
    // The component name is matched with its capitals, so this container is not found.
    EXPECT_FALSE(
        parseActivityFloors("P", okReply(R"({"component_name": "floorcontainer", "children": [{}]})"), floors));
    // The search goes down the first child before it looks at the next sibling, so the deeper
    // container wins over the one nearer the root.
    ASSERT_TRUE(parseActivityFloors("P", okReply(R"({"children": [
        {"children": [{"component_name": "FloorContainer", "children": [
            {"content_package_id": 3, "props": "{\"title\": \"Sales\", \"icon\": \"i\"}"}]}]},
        {"component_name": "FloorContainer", "children": [{}, {}]}]})"),
                                    floors));
    ASSERT_EQ(floors.size(), 1);
    // The position is the caller's own argument, passed on beside the package id for later
    // requests.
    EXPECT_EQ(std::tuple(floors[0].title, floors[0].icon, floors[0].params["position"],
                         floors[0].params["content_package_id"]),
              std::tuple("Sales", "i", "P", 3));
}

TEST(FloorParsers, KeepOnlyCompleteTags)
{
    ChartTagList tags;
    EXPECT_TRUE(parseChartTags(
        okReply(R"({"config_tag": [{"id": 7000000, "name": "Bar"}, {"id": 8}, {"id": null, "name": "x"}]})"), tags));
    // The id is written out in full digits, not as 7e+06. Tags without a name or with a null id
    // are dropped, and the parse still succeeds.
    EXPECT_EQ(tags, (ChartTagList{{"7000000", "Bar"}}));
}

} // namespace
