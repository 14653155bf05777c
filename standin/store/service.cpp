#include "standin/store/service.h"

#include "standin/store/pictures.h"
#include "standin/store/replies.h"
#include "standin/store/request.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>

#include <cmath>

#include <httplib.h>

using namespace standin::charts;

namespace standin::store {
namespace {

constexpr char CategoryFloorPosition[] = "NRSYYMLCPCZXTB";
constexpr char SceneFloorPosition[] = "NRSYYMLCZXTBDK";
constexpr char DocumentKeyVersion[] = "20160113";
constexpr char PageKeyVersion[] = "1";
constexpr char Policy[] = "catalogue";
constexpr int PictureCacheBytes = 64 << 20;
constexpr int RememberedCharts = 200;
constexpr int DefaultPageSize = 24;

// With the charset the server does not compress, which over loopback only costs time.
constexpr char JsonType[] = "application/json; charset=utf-8";

const char *contentType(const std::string &path)
{
    constexpr std::pair<const char *, const char *> Types[] = {
        {".svg", "image/svg+xml; charset=utf-8"},
        {".png", "image/png"},
        {".gif", "image/gif"},
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "application/javascript; charset=utf-8"},
    };
    const auto found = std::ranges::find_if(Types, [&](const auto &type) { return path.ends_with(type.first); });
    return found == std::end(Types) ? "application/octet-stream" : found->second;
}

QByteArray compact(const QJsonObject &json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

httplib::Server::Handler fileRoute(std::function<QByteArray(const Request &)> serve, const char *type = nullptr)
{
    return [serve, type](const httplib::Request &request, httplib::Response &response) {
        try {
            response.set_content(serve(Request(request)).toStdString(), type ? type : contentType(request.path));
        } catch (const Refusal &refusal) {
            response.status = refusal.status;
            response.set_content(compact({{"result", "error"}, {"msg", refusal.message}}).toStdString(), JsonType);
        }
    };
}

httplib::Server::Handler jsonRoute(std::function<QJsonObject(const Request &)> serve)
{
    const auto envelope = [serve](const Request &request) {
        return compact({{"result", "ok"}, {"msg", "成功"}, {"data", serve(request)}});
    };
    return fileRoute(envelope, JsonType);
}

httplib::Server::Handler fixedRoute(const QJsonObject &data)
{
    return jsonRoute([data](const Request &) { return data; });
}

QByteArray staticFile(const Request &request)
{
    QFile file(":/store/" + request.captured(1));
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal{Refusal::NotFound, "no such page"};
    return file.readAll();
}

QString sha1(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray requireOpened(const std::optional<QByteArray> &plain, const QString &name)
{
    if (!plain)
        throw Refusal{Refusal::BadRequest, name + " cannot be decrypted"};
    return *plain;
}

int requireCount(const QJsonObject &fields, const QString &name, int fallback)
{
    const int count = fields.contains(name) ? fields[name].toInt(-1) : fallback;
    if (count < 0)
        throw Refusal{Refusal::BadRequest, name + " is not a count"};
    return count;
}

/// One page of those offers that have the asked payment type.
QJsonObject listPage(const QJsonObject &fields, const Offers &offers,
                     const std::function<QJsonObject(const Offer &)> &describe)
{
    const QJsonArray payments = fields["mb_types"].toArray();
    Offers wanted;
    for (const Offer *offer : offers) {
        if (payments.isEmpty() || payments.contains(AnyPayment) || payments.contains(offer->payment))
            wanted.append(offer);
    }
    QJsonArray items;
    const int offset = requireCount(fields, "offset", 0);
    for (const Offer *offer : wanted.mid(offset, requireCount(fields, "limit", DefaultPageSize)))
        items.append(describe(*offer));
    return {{"alg", Policy}, {"total", wanted.size()}, {"items", items}};
}

/// The chart that a payload describes. Its data is all texts, with further category levels ahead of the series.
Chart chartFromCommonData(const QJsonObject &common)
{
    const QJsonValue data = common["root_node"]["data"];
    Chart chart;
    chart.title = data["chart_title"].toString();
    for (const QJsonValue label : data["category_titles"].toArray())
        chart.data.categories.append({label.toString()});
    for (const QJsonValue entry : data["chart_data"].toArray()) {
        Series series{entry["series_title"].toString(), {}};
        bool hasNumber = false;
        for (const QJsonValue cell : entry["series_data"].toArray()) {
            bool isNumber = false;
            const double value = cell.toString().toDouble(&isNumber);
            series.values.append(isNumber ? value : NAN);
            hasNumber |= isNumber;
        }
        if (hasNumber)
            chart.data.series.append(series);
    }
    return chart;
}

/// Whether the offer is on the shelf with that key, or in the main category ("pie", "map") with that key.
bool belongsTo(const Offer &offer, const QString &key)
{
    const bool isMap = offer.content.kind == Kind::Map;
    return key == offer.category || key == (isMap ? "map" : findChartType(offer.content.type)->category().toLower());
}

} // namespace

Service::Service(const QDir &folder, const Keyring &keys, const QString &base)
    : m_folder(folder)
    , m_keys(keys)
    , m_base(base)
    , m_lists(folder.filePath("users.json"))
    , m_pictures(PictureCacheBytes)
    , m_userCharts(RememberedCharts)
{}

void Service::addRoutes(httplib::Server &server)
{
    const auto route = [this](auto method) { return jsonRoute(std::bind_front(method, this)); };
    server.Post("/deliver/page/v1/floor", route(&Service::floor));
    server.Post("/deliver/meta/v1/rec", route(&Service::styleOrSceneList));
    server.Post("/deliver/meta/v2/rec", route(&Service::categoryList));
    server.Post("/proxy/recom/recommend/index_v2", route(&Service::pageList));
    server.Get("/proxy/client/api/v1/ai/content_rule/info", route(&Service::tags));
    server.Get("/download/v1/resource", route(&Service::download));
    server.Post("/user/lateuse/v2/chart", route(&Service::noteUse));
    server.Post("/user/collect/v2/chart", route(&Service::collect));
    server.Post("/feedback", route(&Service::takeFeedback));

    server.Get("/proxy/chart/chart/v6/category_icon", fixedRoute({{"Column", "hot"}, {"Radar", "new"}}));
    server.Get("/config/v1/remote", fixedRoute({{"63151", QJsonObject{{"largeview", false}}}}));
    // The service's root answers, for a client that only asks whether the service can be reached.
    server.Get("/", fixedRoute({}));
    const QJsonObject activity{{"items", QJsonArray{QJsonObject{{"enable", true}, {"webchart_enable", true}}}}};
    server.Get("/activity/v1/list", fixedRoute({{"activities", QJsonArray{activity}}}));

    server.Get(R"(/templates/template-(\d+)\.json)", fileRoute([this](const Request &request) {
                   return requireOffer(request.captured(1)).content.toFileContent();
               }));
    server.Get(R"(/pictures/(\d+)(?:_([0-9a-f]{40}))?(\.svg|(?:-big)?\.(?:png|gif)|-data\.png))",
               fileRoute(std::bind_front(&Service::picture, this)));
    server.Get(R"(/avatar/(.+)\.png)",
               fileRoute([](const Request &request) { return pictures::avatar(request.captured(1)); }));
    server.Get(R"(/([\w/-]+\.(?:html|css|js|svg)))", fileRoute(staticFile));
}

QJsonObject Service::floor(const Request &request)
{
    const QJsonValue position = request.fields()["position"];
    if (position == CategoryFloorPosition)
        return replies::categoryFloor(m_catalogue);
    if (position == SceneFloorPosition)
        return replies::sceneFloor(m_base);
    throw Refusal{Refusal::BadRequest, "unknown position"};
}

QJsonObject Service::categoryList(const Request &request)
{
    const QString category = request.fields()["filter_info"]["category_tag"].toString();
    if (category.isEmpty())
        throw Refusal{Refusal::BadRequest, "category_tag is missing"};
    return documentList(request.fields(),
                        m_catalogue.select([&](const Offer &offer) { return offer.category == category; }));
}

QJsonObject Service::styleOrSceneList(const Request &request)
{
    const QJsonObject &fields = request.fields();
    const QString position = fields["position"].toString();
    if (position.isEmpty())
        throw Refusal{Refusal::BadRequest, "position is missing"};
    if (position == SceneFloorPosition) {
        const int scene = requireCount(fields, "content_package_id", -1) - replies::FirstScenePackage;
        return documentList(fields, m_catalogue.select([&](const Offer &offer) { return offer.scene == scene; }));
    }

    // A tag's id is the code of its chart type.
    const QJsonArray types = fields["mix_22_tag_ids"][0].toArray();
    const auto isStyle = [&](const Offer &offer) {
        return offer.content.kind == Kind::Normal && (types.isEmpty() || types.contains(offer.content.type));
    };
    QJsonObject data = documentList(fields, m_catalogue.select(isStyle));
    data["transmitted_data"] = QJsonObject{{"mk_key", position}};
    data["config"] = QJsonObject{{"material", QJsonArray{QJsonObject{{"name", "chart styles"}}}}};
    return data;
}

QJsonObject Service::pageList(const Request &request)
{
    const QString position = request.fields()["position"].toString();
    if (position.isEmpty())
        throw Refusal{Refusal::BadRequest, "position is missing"};
    const QJsonObject query = openPageQuery(request.fields());
    if (position == "themes")
        return {{"items", replies::colorThemes()}};

    Offers offers;
    if (position == "recent") {
        offers = userOffers(request.requireUser(), UserLists::List::Recent);
    } else if (position == "favourites") {
        offers = userOffers(request.requireUser(), UserLists::List::Favourites);
    } else {
        const QString category = query["category"].toString();
        const auto kind = kindFromName(query["kind"].toString());
        offers = m_catalogue.select([&](const Offer &offer) {
            return (!kind || offer.content.kind == kind) && (category.isEmpty() || belongsTo(offer, category));
        });
    }

    const QString dataKey = query.contains("chart") ? rememberChart(query["chart"].toObject()) : QString();
    const Offers favourites = userOffers(request.user(), UserLists::List::Favourites);
    QJsonObject data = listPage(query, offers, [&](const Offer &offer) {
        QJsonObject item = replies::item(offer, m_base, dataKey);
        item["kind"] = kindName(offer.content.kind);
        item["chart_type"] = chartTypeKey(offer.content.type);
        item["collected"] = favourites.contains(&offer);
        item["download"] = replies::download(offer, m_base);
        return item;
    });
    data["service_url"] = m_base;
    data["data_key"] = dataKey;
    return data;
}

QJsonObject Service::tags(const Request &request)
{
    if (request.fields()["rule_category_id"] != "1")
        throw Refusal{Refusal::BadRequest, "unknown rule_category_id"};
    QJsonArray tags;
    if (const ChartType *type = findChartType(request.fields()["sub_type"].toString()))
        tags.append(QJsonObject{{"id", QString::number(type->code)}, {"name", type->key}});
    return {{"config_tag", tags}};
}

QJsonObject Service::download(const Request &request)
{
    const Offer &offer = requireOffer(request.fields()["id"]);
    const Kind kind = offer.content.kind == Kind::Map ? Kind::Dynamic : offer.content.kind;
    if (request.fields()["resource_key"] != kindName(kind))
        throw Refusal{Refusal::BadRequest, "the template is of another kind"};
    // The add-in only reports the use of maps, so fetching counts as using. A list that cannot be kept is no reason
    // to withhold the template.
    if (const QString user = request.user(); !user.isEmpty())
        m_lists.setListed(user, UserLists::List::Recent, offer.content.id, true);
    return replies::download(offer, m_base);
}

QJsonObject Service::noteUse(const Request &request)
{
    setListed(request.requireUser(), UserLists::List::Recent, requireOffer(request.fields()["moban_id"]), true);
    return {};
}

QJsonObject Service::collect(const Request &request)
{
    const QString user = request.requireUser();
    const bool cancel = request.fields()["cancel"].toVariant().toBool();
    setListed(user, UserLists::List::Favourites, requireOffer(request.fields()["moban_id"]), !cancel);
    return {};
}

QJsonObject Service::takeFeedback(const Request &request)
{
    if (request.fields()["text"].toString().trimmed().isEmpty())
        throw Refusal{Refusal::BadRequest, "text is missing"};
    const QMutexLocker lock(&m_mutex);
    QFile file(m_folder.filePath("feedback.jsonl"));
    if (!file.open(QIODevice::Append) || file.write(compact(request.fields()) + '\n') < 0 || !file.flush())
        throw Refusal{Refusal::ServerError, "the feedback cannot be kept"};
    return {};
}

QByteArray Service::picture(const Request &request)
{
    const QString name = request.captured(0);
    if (const QMutexLocker lock(&m_mutex); const QByteArray *cached = m_pictures.object(name))
        return *cached;

    const ChartTemplate &content = requireOffer(request.captured(1)).content;
    Chart chart = request.captured(2).isEmpty() ? content.sample() : rememberedChart(request.captured(2));
    content.applyTo(chart);

    const QString variant = request.captured(3);
    const bool big = variant.startsWith("-big");
    QByteArray bytes;
    if (variant == "-data.png")
        bytes = pictures::dataTable(chart.data);
    else if (variant == ".svg")
        bytes = pictures::svg(chart);
    else
        bytes = variant.endsWith(".gif") ? pictures::gif(chart, big) : pictures::png(chart, big);
    if (bytes.isEmpty())
        throw Refusal{Refusal::ServerError, "the picture cannot be drawn"};

    const QMutexLocker lock(&m_mutex);
    m_pictures.insert(name, new QByteArray(bytes), bytes.size());
    return bytes;
}

const Offer &Service::requireOffer(const QJsonValue &id) const
{
    bool isNumber = false;
    const Offer *offer = m_catalogue.find(id.toVariant().toLongLong(&isNumber));
    if (!isNumber)
        throw Refusal{Refusal::BadRequest, "the template id is not a number"};
    if (!offer)
        throw Refusal{Refusal::NotFound, "no such template"};
    return *offer;
}

void Service::setListed(const QString &user, UserLists::List list, const Offer &offer, bool listed)
{
    if (!m_lists.setListed(user, list, offer.content.id, listed))
        throw Refusal{Refusal::ServerError, "the list cannot be kept"};
}

/// A page of offers for a request that may describe the user's document.
QJsonObject Service::documentList(const QJsonObject &fields, const Offers &offers) const
{
    QJsonObject data = listPage(fields, offers, [this](const Offer &offer) { return replies::item(offer, m_base); });
    if (!fields.contains("encrypt_data"))
        return data;

    if (fields["kv"] != DocumentKeyVersion)
        throw Refusal{Refusal::BadRequest, "unknown kv"};
    const QByteArray content = requireOpened(
        m_keys.unseal(Keyring::Purpose::Document, fields["token"].toString(), fields["encrypt_data"].toString()),
        "encrypt_data");
    data["content_digest"] = sha1(compact(requireObject(content, "encrypt_data")));
    return data;
}

QJsonObject Service::openPageQuery(const QJsonObject &fields) const
{
    if (!fields.contains("en"))
        return {};
    if (fields["kv"] != PageKeyVersion)
        throw Refusal{Refusal::BadRequest, "unknown kv"};
    const QByteArray text =
        requireOpened(m_keys.unsealPageText(fields["sk"].toString(), fields["en"].toString()), "en");
    if (fields["len"] != QString::number(QString::fromUtf8(text).size()))
        throw Refusal{Refusal::BadRequest, "len is not the length of the text"};
    return requireObject(text, "en");
}

/// Keeps the chart of a payload in memory for the pictures that follow, and answers the key that they name it by.
QString Service::rememberChart(const QJsonObject &payload)
{
    const QByteArray text =
        requireOpened(m_keys.unseal(Keyring::Purpose::Payload, payload["encrypted_aes_key"].toString(),
                                    payload["encrypted_slide"].toString()),
                      "encrypted_slide");
    const Chart chart = chartFromCommonData(requireObject(text, "encrypted_slide"));
    if (chart.data.series.isEmpty())
        return {};
    const QString dataKey = sha1(text);
    const QMutexLocker lock(&m_mutex);
    m_userCharts.insert(dataKey, new Chart(chart));
    return dataKey;
}

Chart Service::rememberedChart(const QString &dataKey)
{
    const QMutexLocker lock(&m_mutex);
    const Chart *chart = m_userCharts.object(dataKey);
    if (!chart)
        throw Refusal{Refusal::NotFound, "no such data"};
    return *chart;
}

Offers Service::userOffers(const QString &user, UserLists::List list) const
{
    Offers offers;
    for (const qint64 id : m_lists.ids(user, list)) {
        if (const Offer *offer = m_catalogue.find(id))
            offers.append(offer);
    }
    return offers;
}

} // namespace standin::store
