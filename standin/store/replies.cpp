#include "standin/store/replies.h"

#include <QCryptographicHash>
#include <QJsonDocument>

using namespace standin::charts;

namespace standin::store::replies {
namespace {

enum ResourceKey { ChartKey = 8, DynamicChartKey = 9, WebChartKey = 76 };

constexpr int MapSubKind = 9001;
constexpr int FirstCategoryPackage = 1001;
constexpr qint64 UuidBase = 7'000'000'000;
constexpr int AuthorId = 1;

bool isServiceChart(const Offer &offer)
{
    return offer.content.kind == Kind::Dynamic || offer.content.kind == Kind::Map;
}

QJsonObject floorNode(const QString &component, const QJsonObject &props, const QJsonArray &children)
{
    return {{"component_name", component},
            {"props", QString(QJsonDocument(props).toJson(QJsonDocument::Compact))},
            {"children", children}};
}

QJsonObject packageNode(int package, const QJsonObject &props)
{
    QJsonObject node = floorNode("Floor", props, {});
    node["content_package_id"] = package;
    node["content_package_type"] = 1;
    node["nodeCfgId"] = package;
    node["backup_content_package_ids"] = QJsonArray();
    return node;
}

QJsonObject floorPage(const QJsonArray &floors)
{
    const QJsonObject page = floorNode("Page", {}, {floorNode("FloorContainer", {}, floors)});
    return {{"mk_key", "floor"}, {"children", QJsonArray{page}}};
}

} // namespace

QJsonObject item(const Offer &offer, const QString &base, const QString &dataKey)
{
    const ChartTemplate &content = offer.content;
    const ChartType &type = *findChartType(content.type);
    const QString picture = QString("%1/pictures/%2").arg(base).arg(content.id);
    const QString still = dataKey.isEmpty() ? picture : picture + '_' + dataKey;
    const auto tag = [](const QString &name) { return QJsonObject{{"name", name}}; };

    QJsonObject json{{"id", content.id},
                     {"uuid", UuidBase + content.id},
                     {"name", content.name},
                     {"file_type", 1},
                     {"author_id", AuthorId},
                     {"moban_type", offer.payment},
                     {"new_tags", QJsonArray{tag(type.key), tag(type.category().toLower())}},
                     {"thumb_medium_url", still + ".png"},
                     {"thumb_big_url", still + "-big.png"}};
    QJsonObject animation{{"gif_medium_url", picture + ".gif"}, {"gif_big_url", picture + "-big.gif"}};
    if (isServiceChart(offer)) {
        animation["rule_list"] = content.rule;
        animation["demo_data_url"] = picture + "-data.png";
        json["resource_key"] = DynamicChartKey;
        json["rid"] = content.id;
        json["sub_kind"] = content.kind == Kind::Map ? MapSubKind : 0;
        json["dy_chart_data"] = animation;
    } else if (content.kind == Kind::Web) {
        json["resource_key"] = WebChartKey;
        json["web_chart_data"] = animation;
    } else {
        json["resource_key"] = ChartKey;
        json["chart_data"] = QJsonObject{{"svg_url", still + ".svg"}};
    }
    return json;
}

QJsonObject download(const Offer &offer, const QString &base)
{
    if (isServiceChart(offer))
        return {{"third_id", offer.content.toServiceId()}};
    const QByteArray file = offer.content.toFileContent();
    return {{"url", QString("%1/templates/template-%2.json").arg(base).arg(offer.content.id)},
            {"md5", QString(QCryptographicHash::hash(file, QCryptographicHash::Md5).toHex())},
            {"size", file.size()}};
}

QJsonObject categoryFloor(const Catalogue &catalogue)
{
    QMap<QString, QJsonArray> shelves;
    int package = FirstCategoryPackage;
    for (const Category &category : catalogue.categories()) {
        const QJsonArray ids{package};
        shelves[category.group].append(packageNode(package++, {{"logo_key", category.key},
                                                               {"title", category.title},
                                                               {"new_cate_ids", ids},
                                                               {"new_third_cate_ids", ids}}));
    }
    QJsonArray groups;
    for (auto it = shelves.cbegin(); it != shelves.cend(); ++it)
        groups.append(floorNode("Group", {{"title", it.key()}}, it.value()));
    return floorPage(groups);
}

QJsonObject sceneFloor(const QString &base)
{
    QJsonArray floors;
    for (const Scene &scene : Catalogue::scenes()) {
        const QString icon = QString("%1/icons/scene-%2.svg").arg(base, scene.key);
        floors.append(packageNode(FirstScenePackage + floors.size(), {{"title", scene.title}, {"icon", icon}}));
    }
    return floorPage(floors);
}

QJsonArray colorThemes()
{
    QJsonArray themes;
    for (const Palette &palette : Catalogue::palettes()) {
        // A document theme's order: two pairs of text and background, six accents, two link colours.
        QList<QColor> scheme = {palette.text, palette.background, palette.text, palette.background};
        scheme += QList<QColor>(std::begin(palette.colors), std::end(palette.colors));
        scheme += {palette.colors[0], palette.colors[4]};
        QJsonArray colors;
        for (const QColor &color : std::as_const(scheme))
            colors.append(color.name());
        themes.append(QJsonObject{{"name", palette.name}, {"colors", colors}});
    }
    return themes;
}

} // namespace standin::store::replies
