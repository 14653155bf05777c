/*
 * Checks what is sent to the store about a document and its charts. Data flows from the host's
 * open document through the builders of chart data into encrypted bundles, and the host's own
 * store opens them and answers with a digest or key. Comparing that answer with a hash of the
 * plain data proves that the bundle can be read and is complete. Other tests cover the cache keys,
 * the limits on chart size, the sources used when no chart is selected, and refusal when
 * encryption fails.
 */
#include "companions/iktilbocore.h"
#include "companions/iktilbodocumentinfoservice.h"
#include "dizaver/jsonhelper.h"
#include "services/companions/companions.h"
#include "services/document/hostaccess.h"
#include "services/network/responsecache.h"
#include "services/payload/chartcommondata.h"
#include "services/payload/kxchartpayloadcache.h"
#include "services/payload/precisedata.h"
#include "services/store/storerequests.h"
#include "servicetest.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/documents.h"

#include <QCryptographicHash>
#include <QJsonArray>

using namespace standin;

namespace {

// Hashes the serialised map. QVariantMap keeps its keys sorted, so equal maps give equal text and
// the same hash.
QString sha1Of(const QVariantMap &map)
{
    return QCryptographicHash::hash(JsonHelper::variantMapSerialize(map).toUtf8(), QCryptographicHash::Sha1).toHex();
}

QJsonObject askStore(const TestHost &host, const QString &path, const QVariantMap &body)
{
    Calls<QByteArray> replies;
    // A failure is recorded as an empty reply, so the wait below ends and the caller's comparison
    // fails on an empty result. Both callbacks use the local recorder, which outlives them because
    // of that wait.
    httpPost(host.storeUrl() + path, body, BodyKind::Json, replies.callback(),
             [&](const auto &) { replies.callback()("{}"); });
    return jsonOf(replies.next())["data"].toObject();
}

/// Gives the selected chart that many series, values in each, category points, and levels in each.
void setChartData(Document &document, int series, int values, int points, int levels = 1)
{
    // Labels and values tell their place: point 1 at level 0 is "p1l0", and value 2 of series 1 is
    // 12. The numbers of values and points are independent, so that charts with mismatched data
    // can be made.
    charts::ChartData data;
    for (int point = 0; point < points; ++point) {
        data.categories.append(QStringList());
        for (int level = 0; level < levels; ++level)
            data.categories.last().append(QString("p%1l%2").arg(point).arg(level));
    }
    for (int index = 0; index < series; ++index) {
        data.series.append({QString("s%1").arg(index), {}});
        for (int value = 0; value < values; ++value)
            data.series.last().values.append(10 * index + value);
    }
    // A chart must be selected already. The title is a marker that later tests look for in
    // requests and in the log.
    document.editShape(document.selectedShape()->id, [&](Shape &shape) {
        shape.chart->data = data;
        shape.chart->title = "Secret plans";
    });
}

QJsonObject dataOf(const KxChartCommonData &data)
{
    return QJsonObject::fromVariantMap(data).value("root_node")["data"].toObject();
}

TEST(PreciseData, OpensAtTheStoreAndNowhereElse)
{
    TestHost host({.user = "ann", .store = true});
    setChartData(host.document(), 2, 2, 2);
    const PreciseData first = buildPreciseData();
    const PreciseData second = buildPreciseData();
    EXPECT_EQ(first.cache_key, second.cache_key);
    // Encrypting the same document twice gives different text, so the cache key has to come from
    // the plain data.
    EXPECT_NE(first.precise_data["encrypt_data"], second.precise_data["encrypt_data"]);

    QVariantMap body = first.precise_data;
    body.insert({{"position", "styles"}, {"offset", 0}, {"limit", 1}});
    // The store can only report this digest if it decrypted the very content that the document
    // holds.
    EXPECT_EQ(askStore(host, "/deliver/meta/v1/rec", body).value("content_digest"),
              sha1Of(tilboCore()->documentData("docContent", {})));
    EXPECT_FALSE((JsonHelper::variantMapSerialize(body) + host.log()).contains("Secret plans"));

    setChartData(host.document(), 3, 2, 2);
    EXPECT_NE(buildPreciseData().cache_key, first.cache_key);
}

TEST(PreciseData, ListsOnlyTheWantedClassesOfUsedResources)
{
    TestHost host({.store = true});
    // Both classes are noted for the document, yet only class 8 may be passed on.
    for (const int resourceClass : {8, 9})
        tilboCore()->documentInfoService()->noteResourceApplied(activeDocument(), resourceClass, "1001", 100);
    const QVariantMap related = buildPreciseData().precise_data["related_resources"].toMap();
    EXPECT_TRUE(related.contains("8"));
    EXPECT_FALSE(related.contains("9"));
}

TEST(PreciseData, ADocumentThatTheStoreKnowsGoesWithoutWhatItUses)
{
    TestHost host({.store = true});
    // A template identifies the document if it has a uuid or a preview id other than 0. With
    // neither, it counts as no template at all.
    const struct
    {
        std::optional<TemplateIdentity> madeFrom;
        bool isKnown;
    } rows[] = {
        {std::nullopt, false},
        {TemplateIdentity{"", 0}, false},
        {TemplateIdentity{"a1b2", 0}, true},
        {TemplateIdentity{"", 7}, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(&row - rows);
        Content content = sampleContent(AppKind::Spreadsheet);
        content.madeFrom = row.madeFrom;
        // Opening fresh content also drops the resources noted for the previous row: the second
        // row expects 1001 alone, although the first one had added 1002.
        host.document().open(content);
        const auto useResource = [](const char *id) {
            tilboCore()->documentInfoService()->noteResourceApplied(activeDocument(), 8, id, 100);
        };
        useResource("1001");
        const PreciseData before = buildPreciseData();
        if (row.isKnown) {
            EXPECT_FALSE(before.precise_data.contains("related_resources"));
            EXPECT_EQ(before.precise_data["resource_uuid"], row.madeFrom->resourceUuid);
            EXPECT_EQ(before.precise_data["preview_id"], row.madeFrom->previewId);
            QVariantMap data = tilboCore()->documentData("docTemplateId", {});
            // The list of resources is taken out before the key is worked out, so the key of a
            // known document rests on its template data and its content.
            data.remove("related_resources");
            EXPECT_EQ(before.cache_key, paramsToken({data, tilboCore()->documentData("docContent", {})}));
        } else {
            // The font scheme is listed along with the noted resource, although nothing here
            // reported it as used.
            EXPECT_EQ(before.precise_data["related_resources"],
                      (QVariantMap{{"font_scheme", "Harbour"}, {"8", QVariantList{"1001"}}}));
        }
        // What the document uses keys the cache only while the store cannot tell the document by its template.
        useResource("1002");
        EXPECT_EQ(buildPreciseData().cache_key == before.cache_key, row.isKnown);
    }
}

TEST(Encryption, WithABadKeyOrVectorNothingIsSentInItsPlace)
{
    TestHost host({.store = true, .settings = {{"keys/payloadPublicKey", "AAAA"}, {"keys/pagePublicKey", ""}}});
    // Too short, one digit short, and one digit mistyped.
    for (const char *iv : {"0011", "00112233445566778899aabbccddeef", "00112233445566778899aabbccddeefg"}) {
        Environment::setSetting("keys/documentIv", iv);
        const PreciseData data = buildPreciseData();
        // Both parts come back empty together, so a caller is not left with a key for data that
        // could not be encrypted.
        EXPECT_TRUE(data.cache_key.isEmpty() && data.precise_data.isEmpty()) << iv;
    }
    // With an unusable page key the slide's key remains, and neither an encrypted nor a plain
    // slide takes the place of the bundle.
    EXPECT_EQ(chartPayloadForType({}, false, true, false).second.keys(), QStringList{"slide_data_key"});
    QVariantMap env;
    encryptWithTilboBase("abc", env);
    // The checksum of the text is still added, in capitals, but the text itself is not.
    EXPECT_EQ(env, (QVariantMap{{"md5", "900150983CD24FB0D6963F7D28E17F72"}}));
}

TEST(ChartPayload, OpensAtTheStore)
{
    TestHost host({.user = "ann", .store = true});
    setChartData(host.document(), 2, 3, 3);
    // Kept to show that building a payload for another chart type leaves the document unchanged.
    const Content before = host.document().content();
    const auto [key, payload] = chartPayloadForType("clustered-column", false, false, false);
    // The key is the hash of the plain chart data for the requested type.
    EXPECT_EQ(key, sha1Of(buildChartCommonData("clustered-column")));
    EXPECT_EQ(payload.keys(), (QStringList{"encrypted_aes_key", "encrypted_slide"}));
    EXPECT_TRUE(host.document().content() == before);

    // The slide is encrypted twice: once inside the payload and again with the text around it. The
    // store has to open both layers to name the key.
    const QString text = JsonHelper::variantMapSerialize({{"chart", payload}});
    QVariantMap body{{"position", "styles"}, {"len", QString::number(text.size())}};
    encryptWithTilboBase(text, body);
    EXPECT_EQ(askStore(host, "/proxy/recom/recommend/index_v2", body).value("data_key"), key);
    EXPECT_FALSE(host.log().contains("Secret plans"));
}

TEST(ChartPayload, PutsFurtherLevelsBeforeTheSeries)
{
    TestHost host;
    // Two points with two levels each: level 0 supplies the category titles, and level 1 becomes a
    // text series with an empty title ahead of the real one. Numbers are written as strings.
    setChartData(host.document(), 1, 2, 2, 2);
    EXPECT_EQ(QJsonObject::fromVariantMap(buildChartCommonData("stacked-bar")), jsonOf(R"({
        "data_comment": "Tilbo美化3.0标准数据格式", "data_describe_type": "dt_chart", "data_version": "3.0",
        "root_node": {"node_type": "nt_chart", "chart_type": "stacked-bar", "data": {
            "chart_title": "Secret plans", "category_titles": ["p0l0", "p1l0"], "chart_data": [
                {"series_title": "", "series_data": ["p0l1", "p1l1"]},
                {"series_title": "s0", "series_data": ["0", "1"]}]}}})"));
}

TEST(ChartPayload, IsCutToSizeAndRefusedWhenInconsistent)
{
    TestHost host;
    // Plain charts keep 3 series and 4 points. Stock charts keep 6 points and one series more than
    // their name has parts, so high-low-close keeps 4. Twenty levels and one series would make 19
    // + 1 = 20 entries, of which 15 remain. Six points against three values leave 4 titles for 3
    // values, which is refused, while no points or a single one is accepted.
    const struct
    {
        QString type;
        int series, values, points, levels;
        int entries, titles;
        bool isUsable;
    } rows[] = {
        {"", 5, 10, 10, 1, 3, 4, true},
        {"high-low-close", 5, 8, 8, 1, 4, 6, true},
        {"", 1, 2, 2, 20, 15, 2, true},
        {"", 2, 3, 0, 1, 2, 3, true},
        {"", 2, 3, 1, 1, 2, 3, true},
        {"", 2, 3, 6, 1, 2, 4, false},
        {"", 2, 0, 0, 1, 2, 0, true},
        {"", 0, 0, 0, 1, 0, 0, false},
        {"open-high-low-close", 6, 8, 8, 1, 5, 6, true},
        {"volume-high-low-close", 6, 8, 8, 1, 5, 6, true},
        {"volume-open-high-low-close", 7, 8, 8, 1, 6, 6, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(&row - rows);
        setChartData(host.document(), row.series, row.values, row.points, row.levels);
        const QJsonObject data = dataOf(buildChartCommonData(row.type));
        EXPECT_EQ(data["chart_data"].toArray().size(), row.entries);
        EXPECT_EQ(data["category_titles"].toArray().size(), row.titles);
        // An empty key is how a refused chart is reported.
        EXPECT_EQ(chartPayloadForType(row.type, false, true, false).first.isEmpty(), !row.isUsable);
    }

    setChartData(host.document(), 2, 3, 0);
    EXPECT_EQ(dataOf(buildChartCommonData({}))["category_titles"], (QJsonArray{"1", "2", "3"}))
        << "points without labels are counted from 1";
}

TEST(ChartPayload, FallsBackToTheSelectedCellsAndThenToSamples)
{
    TestHost host;
    // The block has an empty corner, "Mine" as the heading of the value column, and a and b as row
    // labels. The heading becomes the series title.
    host.document().setCells({20, 0}, {{"", "Mine"}, {"a", "1"}, {"b", "2"}});
    host.document().selectCells({20, 0, 2, 3});
    EXPECT_EQ(dataOf(buildChartCommonData("pie")).value("chart_data")[0]["series_title"], "Mine");

    host.document().open(sampleContent(AppKind::WordProcessor));
    // With no shape selected in a text document there is no data to take, so samples are used and
    // the requested combo becomes a clustered column.
    host.document().selectShapes({});
    const KxChartCommonData samples = buildChartCommonData("combo");
    EXPECT_EQ(samples["root_node"].toMap().value("chart_type"), "clustered-column");
    EXPECT_FALSE(isChartDataEmpty(samples));
}

TEST(ChartPayload, CarriesTheThemeAndIsCachedByType)
{
    TestHost host;
    KxChartPayloadCache *cache = KxChartPayloadCache::instance();
    const auto key = [&](const char *type, bool useTheme) {
        return cache->payload(type, useTheme, true).value("slide_data_key");
    };
    const QJsonObject themed = QJsonObject::fromVariantMap(cache->payload("pie", true, false));
    // Colours are written as six hex digits without a leading #.
    EXPECT_EQ(themed["theme_color_info"]["color_scheme"][4], "2f6fed");
    EXPECT_EQ(themed["theme_color_info"]["change_color_type"], 16);
    EXPECT_EQ(themed["theme_font_info"]["theme_font_name"], "Harbour");
    EXPECT_EQ(themed["theme_font_info"]["is_custom_font"], true);
    EXPECT_EQ(themed["theme_font_info"]["font_infos"]["minor"]["east_asian"], host.document().theme().eastAsianFont);
    // The service knows the font schemes that come with the suite by their names.
    const QString fonts = host.dataDir() + "/frameworks/document theme/theme fonts";
    QDir().mkpath(fonts);
    writeFile(fonts + "/Harbour.xml", "<fonts/>");
    // The same call now gives the name alone, without clearing the cache, so the font details are
    // worked out afresh each time.
    EXPECT_EQ(QJsonObject::fromVariantMap(cache->payload("pie", true, false))["theme_font_info"],
              jsonOf(R"({"theme_font_name": "Harbour"})"));
    const QVariant first = key("pie", true);
    EXPECT_NE(key("pie", false), first);

    setChartData(host.document(), 1, 2, 2);
    // The chart has changed but the key has not: cached data stays in use until clear() is called,
    // so whoever changes the chart must clear the cache to get a new key.
    EXPECT_EQ(key("pie", true), first);
    cache->clear();
    const QVariant second = key("pie", true);
    EXPECT_NE(second, first);
    // Each type has an entry of its own, just as the use of the theme separates entries above.
    EXPECT_NE(key("line", true), second);
}

} // namespace
