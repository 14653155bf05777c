/*
 * Runs the store program as a separate process and checks its answers over HTTP. Each test starts
 * a store on an empty folder, and the store's settings file there supplies the address and keys
 * that the requests use. Replies come back as a status and a body, from which the tests read the
 * "data" object. Encrypted requests are built with seal(), and the restart test calls stop() and
 * start() on the same folder to see what was kept.
 */
#include "dizaver/kaesencrypt.h"
#include "dizaver/krsaencrypt.h"
#include "standin/charts/charttemplate.h"
#include "standin/host/core/environment.h"
#include "support/testhost.h"
#include "support/wait.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

#include <gtest/gtest.h>

using namespace standin::charts;

namespace {

// Digests and lengths are taken from these very bytes, so a text is built once and then reused for
// both sealing and comparing.
QByteArray textOf(const QJsonObject &json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

QString digest(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(bytes, algorithm).toHex();
}

/// Talks HTTP to a store of its own, which it can restart.
class Store : public testing::Test
{
protected:
    struct Reply
    {
        int status;
        QByteArray body;

        // A body that is not JSON, or lacks the key, gives an undefined value, so a failed request
        // shows up as a failed comparison.
        QJsonValue operator[](const char *key) const { return QJsonDocument::fromJson(body)["data"][key]; }
    };

    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    void start()
    {
        m_process.start(standin::Environment::installDir() + "/bin/plotbay-store", {"--data-dir", m_folder.path()});
        // The first line of output is the sign that the store is ready. Only then is the address
        // read from its settings and compared with the one announced.
        ASSERT_TRUE(waitUntil([this] { return m_process.canReadLine(); }));
        ASSERT_EQ(m_process.readLine(), "listening on " + setting("domains/tilboapiorv").toUtf8() + '\n');
    }

    void stop()
    {
        m_process.terminate();
        EXPECT_TRUE(m_process.waitForFinished());
        // Connections kept open to the ended process must not be reused for the one started next.
        m_network.clearConnectionCache();
    }

    QString setting(const QString &key) const
    {
        // Opened anew for each call, so that values written by the store process are picked up.
        return QSettings(m_folder.filePath("settings.ini"), QSettings::IniFormat).value(key).toString();
    }

    /// A POST when there is a body.
    Reply send(const QString &address, const QByteArray &body = {}, const QString &user = {})
    {
        QNetworkRequest request(QUrl(setting("domains/tilboapiorv")).resolved(address));
        request.setRawHeader("Content-Type", "application/json");
        // A name such as "ann; Lée" holds a semicolon, which would end the cookie's value, and a
        // letter outside ASCII, so it is percent-encoded.
        if (!user.isEmpty())
            request.setRawHeader("Cookie", "plotbay_user=" + QUrl::toPercentEncoding(user));
        const std::unique_ptr<QNetworkReply> reply(body.isEmpty() ? m_network.get(request)
                                                                  : m_network.post(request, body));
        // Waits for the end of the request, not for success: error statuses are results that the
        // tests compare.
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    QJsonArray categoryItems(const QString &key, QJsonObject body = {{"limit", 1000}})
    {
        // A body passed by the caller replaces the default one altogether, so a call with only an
        // offset sends no limit.
        body["filter_info"] = QJsonObject{{"category_tag", key}};
        return send("/deliver/meta/v2/rec", textOf(body))["items"].toArray();
    }

    QList<int> userList(const QString &position, const QString &user)
    {
        QList<int> ids;
        for (const QJsonValue item : send(Proxy, textOf({{"position", position}}), user)["items"].toArray())
            ids.append(item["id"].toInt());
        return ids;
    }

    /// The wrapped secret and the cipher text. Without the name of an IV, one is wrapped behind the key.
    std::pair<QString, QString> seal(const QByteArray &text, const QString &ivName = {}) const
    {
        // 32 bytes make an AES-256 key and 16 an IV. With no name given, 48 bytes are wrapped;
        // with a name, only the 32 of the key, and the IV is read as hex from the store's
        // settings. The key is the same on every call, so a wrapped secret also fits text sealed
        // by another call with a named IV.
        const QByteArray key(32, 'k');
        const QByteArray iv = ivName.isEmpty() ? QByteArray(16, 'v') : QByteArray::fromHex(setting(ivName).toLatin1());
        std::pair<QString, QString> sealed;
        EXPECT_TRUE(
            KRsaEncrypt::rsaEncrypt(setting("keys/pagePublicKey"), ivName.isEmpty() ? key + iv : key, sealed.first));
        EXPECT_TRUE(KAesEncrypt::aesEncryptCBCMode(key, iv, text, sealed.second));
        return sealed;
    }

    static constexpr char Proxy[] = "/proxy/recom/recommend/index_v2";

    TestHost m_host;
    // Outlives stop() and start(), which is how settings and user lists can be compared across a
    // restart.
    QTemporaryDir m_folder;
    ChildProcess m_process;
    QNetworkAccessManager m_network;
};

} // namespace

TEST_F(Store, PagesAndFiltersItsCatalogue)
{
    for (const ChartType &type : chartTypes())
        EXPECT_EQ(categoryItems(type.key, {{"limit", 15}}).size(), 15) << type.key;

    // The default limit of 1000 has to cover the whole category, because the pages and filtered
    // lists below are compared with this one.
    const QJsonArray all = categoryItems("clustered-column");
    EXPECT_GE(all.size(), 120);
    EXPECT_EQ(categoryItems("clustered-column", {{"offset", 40}, {"limit", 2}}), QJsonArray({all[40], all[41]}));
    EXPECT_TRUE(categoryItems("clustered-column", {{"offset", 5000}}).isEmpty());
    for (const int payment : {1, 3}) {
        QJsonArray expected;
        // The expected list is filtered here in the original order, so the store has to filter
        // without reordering. The check after it keeps two empty lists from passing as equal.
        std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                     [&](const QJsonValue &item) { return item["moban_type"] == payment; });
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(categoryItems("clustered-column", {{"limit", 1000}, {"mb_types", QJsonArray{payment}}}), expected);
    }
}

TEST_F(Store, HandsOutTemplatesThatLoadAndPicturesThatDecode)
{
    // Items carry the resource key as a number, while the download address wants its name.
    const QHash<int, QString> resourceKeys = {{8, "chart"}, {9, "dychart"}, {76, "webchart"}};
    QSet<QString> kinds;
    for (const QJsonValue item : categoryItems("doughnut", {{"limit", 7}}) + categoryItems("dschart_world").first()) {
        const Reply download = send(QString("/download/v1/resource?resource_key=%1&id=%2")
                                        .arg(resourceKeys[item["resource_key"].toInt()])
                                        .arg(item["id"].toInt()));
        // The service id is enough to build a template. For key 9 it is the only source; for the
        // others the downloaded file replaces it, after its digest and size have been compared
        // with the announced ones.
        auto content = ChartTemplate::fromServiceId(download["third_id"].toString());
        if (item["resource_key"] != 9) {
            const QByteArray file = send(download["url"].toString()).body;
            EXPECT_EQ(download["md5"], digest(file, QCryptographicHash::Md5));
            EXPECT_EQ(download["size"], file.size());
            content = ChartTemplate::fromFileContent(file);
        }
        ASSERT_TRUE(content);
        EXPECT_EQ(item["id"], content->id);
        kinds.insert(kindName(content->kind));

        const QJsonValue animation = item["dy_chart_data"]["gif_medium_url"];
        for (const QJsonValue &url : {item["thumb_medium_url"], item["chart_data"]["svg_url"], animation,
                                      item["dy_chart_data"]["demo_data_url"]}) {
            // Items differ in which pictures they offer. Skipping absent ones also keeps an
            // undefined animation from matching any address.
            if (url.isUndefined())
                continue;
            QBuffer picture;
            picture.setData(send(url.toString()).body);
            // The last three characters of the address serve as the image format, as in "png".
            QImageReader reader(&picture, url.toString().right(3).toLatin1());
            // More than one frame is expected of the animation and of no other picture.
            EXPECT_EQ(reader.imageCount() > 1, url == animation);
            EXPECT_FALSE(reader.read().isNull()) << qPrintable(url.toString());
        }
    }
    // Seven doughnuts and one map have to bring up all four kinds, so the order of the catalogue
    // matters here.
    EXPECT_EQ(kinds, QSet<QString>({"chart", "dychart", "webchart", "map"}));
}

TEST_F(Store, DecryptsTheDocumentThePagesTextAndTheChartInIt)
{
    const QByteArray content = textOf({{"text", "Umsätze"}});
    const auto [token, encrypted] = seal(content, "keys/documentIv");
    QJsonObject body{{"position", "x"}, {"kv", "20160113"}, {"token", token}, {"encrypt_data", encrypted}};
    EXPECT_EQ(send("/deliver/meta/v1/rec", textOf(body))["content_digest"], digest(content, QCryptographicHash::Sha1));
    // The token still fits, as the key is unchanged, but the IV is the wrong one. In CBC mode that
    // garbles only the first 16 bytes and leaves the padding in the last block intact, so the
    // store has to notice that the text is no longer valid.
    body["encrypt_data"] = seal(content, "keys/payloadIv").second;
    EXPECT_EQ(send("/deliver/meta/v1/rec", textOf(body)).status, 400);

    // The chart is sealed by itself with a named IV, then placed in a query that is sealed again
    // with its IV wrapped behind the key. The store has to open both layers to draw it.
    const auto [key, slide] = seal(R"({"root_node": {"data": {"chart_title": "<i>Pears", "category_titles": ["May"],
        "chart_data": [{"series_title": "Crates", "series_data": ["7"]}]}}})",
                                   "keys/payloadIv");
    const QByteArray query =
        textOf({{"category", "bar"}, {"chart", QJsonObject{{"encrypted_aes_key", key}, {"encrypted_slide", slide}}}});
    const auto [sk, en] = seal(query);
    const QJsonValue item = send(Proxy, textOf({{"position", "styles"},
                                                {"kv", "1"},
                                                {"sk", sk},
                                                {"en", en},
                                                {"len", QString::number(query.size())}}))["items"][0];
    EXPECT_EQ(item["chart_type"], "clustered-bar");
    const QByteArray picture = send(item["chart_data"]["svg_url"].toString()).body;
    // Markup in a title has to appear in the picture as escaped text.
    EXPECT_TRUE(picture.contains(">&lt;i&gt;Pears</text>"));
    EXPECT_TRUE(picture.contains(">Crates</text>"));
}

TEST_F(Store, KeepsItsKeyOtherSettingsAndEachUsersListsOverARestart)
{
    const QString other = "ann; Lée";
    // Item 1001 is added with its id as a string and cancelled with a number, so both forms must
    // mean the same item. That leaves 1002 for ann and 1003 for the other user.
    send("/user/collect/v2/chart", R"({"moban_id": "1001"})", "ann");
    send("/user/collect/v2/chart", R"({"moban_id": 1002})", "ann");
    send("/user/collect/v2/chart", R"({"moban_id": 1003})", other);
    send("/user/collect/v2/chart", R"({"moban_id": 1001, "cancel": true})", "ann");
    send("/user/lateuse/v2/chart", R"({"moban_id": 1004})", "ann");
    send("/download/v1/resource?resource_key=chart&id=1001", {}, "ann");
    // Using 1004 again moves it ahead of the downloaded 1001 without listing it twice, which gives
    // 1004, 1001.
    send("/user/lateuse/v2/chart", R"({"moban_id": 1004})", "ann");

    const QStringList keys = {"keys/documentPublicKey", "keys/payloadIv", "switches/Mine"};
    // The temporary object writes its change to disk when it is destroyed at the end of this line,
    // before the store is stopped.
    QSettings(m_folder.filePath("settings.ini"), QSettings::IniFormat).setValue("switches/Mine", "false");
    QMap<QString, QString> before;
    for (const QString &key : keys)
        before[key] = setting(key);
    stop();
    start();

    for (const QString &key : keys)
        EXPECT_EQ(setting(key), before[key]);
    EXPECT_EQ(userList("favourites", "ann"), QList<int>({1002}));
    EXPECT_EQ(userList("favourites", other), QList<int>({1003}));
    EXPECT_EQ(userList("recent", "ann"), QList<int>({1004, 1001}));
    EXPECT_FALSE(QFile::permissions(m_folder.filePath("store/private-key.pem"))
                 & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Store, AnswersAMalformedRequestWithAnError)
{
    // Unusable requests expect 400, requests that need a user but name none 401, and unknown items
    // 404. Item 1001 exists as a chart, so asking for it as a webchart gives 400, while id 7 gives
    // 404. An empty body makes the request a GET.
    const std::tuple<const char *, const char *, int> cases[] = {
        {"/deliver/page/v1/floor", "[not json", 400},
        {"/deliver/page/v1/floor", R"({"position": "elsewhere"})", 400},
        {"/deliver/meta/v2/rec", "{}", 400},
        {"/deliver/meta/v1/rec", R"({"position": "x", "offset": -1})", 400},
        {"/deliver/meta/v1/rec", R"({"position": "NRSYYMLCZXTBDK"})", 400},
        {Proxy, R"({"position": "x", "kv": "1", "sk": "AAAA", "en": "AAAA"})", 400},
        {Proxy, R"({"position": "recent"})", 401},
        {"/user/collect/v2/chart", R"({"moban_id": 1001})", 401},
        {"/download/v1/resource?resource_key=webchart&id=1001", "", 400},
        {"/download/v1/resource?resource_key=chart&id=7", "", 404},
        {"/pictures/99999999.png", "", 404},
    };
    for (const auto &[address, body, status] : cases) {
        const Reply reply = send(address, body);
        EXPECT_EQ(reply.status, status) << address << ' ' << body;
        EXPECT_EQ(QJsonDocument::fromJson(reply.body)["result"], "error") << address << ' ' << body;
    }
}
