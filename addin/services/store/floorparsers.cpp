#include "services/store/floorparsers.h"

#include "services/store/replyenvelope.h"

namespace {

QVariantList childrenOf(const QVariant &node)
{
    return node.toMap().value("children").toList();
}

/// A node's own settings travel as JSON text inside the JSON.
QVariantMap propsOf(const QVariantMap &node)
{
    return JsonHelper::convertStringToQJson(node.value("props").toString()).toVariantMap();
}

QVariantMap contentPackageOf(const QVariantMap &node)
{
    return {
        {"content_package_id", node.value("content_package_id")},
        {"content_package_type", node.value("content_package_type")},
        {"node_cfg_id", node.value("nodeCfgId")},
        {"backup_content_package_ids", node.value("backup_content_package_ids")},
    };
}

} // namespace

bool parseCategoryFloor(bool withTitles, const QByteArray &reply, CategoryMap &out)
{
    const std::optional<QJsonObject> data = replyData(reply);
    if (!data)
        return false;
    const QVariantList secondLevel = childrenOf(childrenOf(data->toVariantMap()).value(0));
    if (secondLevel.isEmpty())
        return false;

    for (const QVariant &group : childrenOf(secondLevel.first())) {
        for (const QVariant &element : childrenOf(group)) {
            const QVariantMap node = element.toMap();
            const QVariantMap props = propsOf(node);
            const QString logoKey = props.value("logo_key").toString();
            if (logoKey.isEmpty())
                continue;

            QVariantMap entry = contentPackageOf(node);
            entry.insert("new_22_category_ids", props.value("new_cate_ids"));
            entry.insert("mix_22_category_ids", QVariantList{props.value("new_third_cate_ids")});
            if (withTitles) {
                entry.insert("title", props.value("title").toString());
                entry.insert("parent_title", propsOf(group.toMap()).value("title").toString());
            }
            out.insert(logoKey, entry);
        }
    }
    return !out.isEmpty();
}

bool findComponentChildren(const QVariantMap &node, const QString &componentName, QVariantList &children)
{
    if (node.isEmpty())
        return false;
    if (node.value("component_name").toString() == componentName) {
        children = childrenOf(node);
        return true;
    }
    for (const QVariant &child : childrenOf(node)) {
        if (findComponentChildren(child.toMap(), componentName, children))
            return true;
    }
    return false;
}

bool findFloorChildren(const QByteArray &reply, const QString &componentName, QVariantList &children, QString &mkKey)
{
    const std::optional<QJsonObject> data = replyData(reply);
    if (!data)
        return false;
    mkKey = data->value("mk_key").toString();
    return findComponentChildren(data->toVariantMap(), componentName, children);
}

bool parseActivityFloors(const QString &position, const QByteArray &reply, QList<KSceneNaviItem> &out)
{
    QVariantList floors;
    QString mkKey;
    if (!findFloorChildren(reply, "FloorContainer", floors, mkKey))
        return false;

    for (const QVariant &floor : qAsConst(floors)) {
        const QVariantMap node = floor.toMap();
        const QVariantMap props = propsOf(node);
        QVariantMap params = contentPackageOf(node);
        params.insert("position", position);
        out.append({props.value("title").toString(), props.value("icon").toString(), params});
    }
    return !out.isEmpty();
}

bool parseChartTags(const QByteArray &reply, ChartTagList &out)
{
    const std::optional<QJsonObject> data = replyData(reply);
    if (!data)
        return false;

    for (const QVariant &element : data->value("config_tag").toArray().toVariantList()) {
        const QVariantMap tag = element.toMap();
        const QString id = tag.value("id").toString();
        const QString name = tag.value("name").toString();
        if (!id.isEmpty() && !name.isEmpty())
            out.append({id, name});
    }
    return true;
}

bool parseCategoryIcons(const QByteArray &reply, CategoryIconMap &out)
{
    const std::optional<QJsonObject> data = replyData(reply);
    if (!data)
        return false;
    for (auto it = data->begin(); it != data->end(); ++it)
        out.insert(it.key(), it.value().toString());
    return true;
}
