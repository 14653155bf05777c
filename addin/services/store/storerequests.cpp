#include "services/store/storerequests.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/kdcinfoc.h"
#include "dizaver/kxloggerlite.h"
#include "services/host/client.h"
#include "services/network/cachedrequests.h"
#include "services/network/responsecache.h"
#include "services/paths/pageaddresses.h"
#include "services/payload/precisedata.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/listparsers.h"
#include "services/util/variantmaps.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUuid>

using ktilboresnetwork::DownloadFailInfo;

namespace {

constexpr char categoryPosition[] = "NRSYYMLCPCZXTB";
constexpr char activityPosition[] = "NRSYYMLCZXTBDK";
constexpr char listEntrance[] = "chartwins";
constexpr char floorEntrance[] = "chartwin";
constexpr int platform = 8;

template<typename Callback, typename... Arguments>
void callIfSet(const Callback &callback, const Arguments &...arguments)
{
    if (callback)
        callback(arguments...);
}

QString serviceUrl(const char *path)
{
    return domainUrl("tilboapiorv") + path;
}

QVariantMap serviceHeaders(const char *entrance)
{
    return {
        {"X-Tilbo-Version", "3.0"},
        {"X-Client-Type", "pc" + QCoreApplication::applicationName()},
        {"X-Client-Version", KDcInfoCDetail::getVersion()},
        {"X-Client-Entrance", entrance},
    };
}

QString largeViewFlag()
{
    const KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance();
    return !state || state->isFourColumnView() ? "false" : "true";
}

QVariantMap filterInfo(QVariantMap filters = {})
{
    filters.insert("platform", QString::number(platform));
    return filters;
}

QString newRecommendId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QVariantMap listBody(int page, int limit, int templateType, const QString &recommendId, const QVariantMap &filters)
{
    return {
        {"hdid", KDcInfoCDetail::getHdid()},      {"limit", limit},       {"offset", (page - 1) * limit},
        {"mb_types", QVariantList{templateType}}, {"with_total", "true"}, {"recommend_id", recommendId},
        {"filter_info", filterInfo(filters)},
    };
}

void requestFloor(const char *position, QVariantMap body, QVariantMap filters, const AcceptReplyCallback &onReply,
                  const RequestFailureCallback &onFailure)
{
    const QString largeView = largeViewFlag();
    filters.insert({{"is_webchart", "true"}, {"largeview", largeView}});
    body.insert({
        {"hdid", KDcInfoCDetail::getHdid()},
        {"position", position},
        {"platform", platform},
        {"use_behavior", 1},
        {"filter_info", filterInfo(filters)},
    });
    cachedPostRequest(serviceUrl("/deliver/page/v1/floor"), serviceHeaders(floorEntrance), body, position + largeView,
                      responseTtlSeconds, onReply, onFailure);
}

void requestCategoryList(const QString &categoryKey, const QVariantMap &category, int templateType, int page, int limit,
                         const PageListCallback &onList, const PageFailureCallback &onFailure)
{
    const QString answerKey = chartPageAnswerKey(categoryKey, templateType, page);
    const QString recommendId = newRecommendId();
    const PreciseData document = buildPreciseData();
    QVariantMap body = listBody(page, limit, templateType, recommendId, {{"category_tag", categoryKey}});
    uniteMaps(body, document.precise_data);
    uniteMaps(body, category);

    const auto onReply = [=](const QByteArray &reply) {
        QList<KRecommendInfo> records;
        int total = 0;
        const bool isAccepted = parseChartList(categoryKey, recommendId, reply, records, total);
        if (isAccepted)
            callIfSet(onList, answerKey, records, total);
        else
            callIfSet(onFailure, answerKey, DownloadFailInfo());
        return isAccepted;
    };
    // The floor has just answered, so whatever goes wrong here is shown as a plain failure, a timeout too.
    const auto onNetworkFailure = [=](const DownloadFailInfo &) {
        callIfSet(onFailure, answerKey, DownloadFailInfo());
    };
    cachedPostRequest(serviceUrl("/deliver/meta/v2/rec"), serviceHeaders(listEntrance), body,
                      categoryPosition + answerKey + document.cache_key + largeViewFlag(), responseTtlSeconds, onReply,
                      onNetworkFailure);
}

/// A reply callback that hands on what the parser makes of the reply, or else reports a default failure.
template<typename Result, typename Parser>
AcceptReplyCallback parsedBy(Parser parse, const std::function<void(const Result &)> &onResult,
                             const RequestFailureCallback &onFailure)
{
    return [=](const QByteArray &reply) {
        Result result;
        const bool isAccepted = parse(reply, result);
        if (isAccepted)
            callIfSet(onResult, result);
        else
            callIfSet(onFailure, DownloadFailInfo());
        return isAccepted;
    };
}

} // namespace

void requestChartStyleRecommend(const QString &chartType, const QVariantList &tagIds, const QString &position,
                                const QString &recommendId, int limit, int offset, const TemplateListCallback &onList,
                                const RequestFailureCallback &onFailure)
{
    const PreciseData document = buildPreciseData();
    QVariantMap body{
        {"hdid", KDcInfoCDetail::getHdid()},
        {"position", position},
        {"offset", offset},
        {"limit", limit},
        {"rmsp", moduleRmsp()},
    };
    uniteMaps(body, document.precise_data);
    if (!tagIds.isEmpty())
        body.insert("mix_22_tag_ids", QVariantList{QVariant(tagIds)});
    if (!recommendId.isEmpty())
        body.insert("recommend_id", recommendId);
    body.insert("filter_info", filterInfo());

    const QString key =
        QString("newChartList_%1_%2_%3_%4_")
            .arg(position, QString::number(offset), QString::number(limit), JsonHelper::convertVariantToString(tagIds))
        + document.cache_key;
    cachedPostRequest(QUrl(serviceUrl("/deliver/meta/v1/rec")).toString(), {}, body, key, responseTtlSeconds,
                      parsedBy(std::bind_front(parseChartStyleRecommend, chartType), onList, onFailure), onFailure);
}

void requestSceneTemplateList(const QString &position, const QVariantMap &extra, int page, int limit, int templateType,
                              const SceneListCallback &onResult)
{
    const QString recommendId = newRecommendId();
    QVariantMap body = listBody(page, limit, templateType, recommendId, {});
    body.insert("position", position);
    uniteMaps(body, extra);

    const QString key = extra.value("content_package_id").toString() + largeViewFlag() + QString::number(page)
                        + QString::number(limit) + QString::number(templateType);
    const auto onReply = [recommendId, onResult](const QByteArray &reply) {
        QList<KRecommendInfo> records;
        int total = 0;
        const bool isAccepted = parseChartList({}, recommendId, reply, records, total);
        callIfSet(onResult, isAccepted, DownloadFailInfo(), records);
        return isAccepted;
    };
    const auto onFailure = [onResult](const DownloadFailInfo &failure) {
        callIfSet(onResult, false, failure, QList<KRecommendInfo>());
    };
    cachedPostRequest(serviceUrl("/deliver/meta/v1/rec"), serviceHeaders(listEntrance), body, key, responseTtlSeconds,
                      onReply, onFailure);
}

void requestCategoryFloor(bool withTitles, const CategoriesCallback &onCategories,
                          const RequestFailureCallback &onFailure)
{
    requestFloor(categoryPosition, {}, {{"is_mixintype", "true"}, {"is_dsmap", "true"}},
                 parsedBy(std::bind_front(parseCategoryFloor, withTitles), onCategories, onFailure), onFailure);
}

QString chartPageAnswerKey(const QString &categoryKey, int templateType, int page)
{
    return QString("%1_%2_%3").arg(categoryKey, QString::number(templateType), QString::number(page));
}

void requestChartPageFloor(const QString &categoryKey, int templateType, int page, int limit,
                           const PageListCallback &onList, const PageFailureCallback &onFailure,
                           const CategoriesCallback &onCategories)
{
    const QString answerKey = chartPageAnswerKey(categoryKey, templateType, page);
    const auto onFloor = [=](const CategoryMap &categories) {
        const QVariantMap category = categories.value(categoryKey);
        if (category.isEmpty())
            return callIfSet(onList, answerKey, QList<KRecommendInfo>(), 0);
        callIfSet(onCategories, categories);
        requestCategoryList(categoryKey, category, templateType, page, limit, onList, onFailure);
    };
    requestCategoryFloor(false, onFloor,
                         [=](const DownloadFailInfo &failure) { callIfSet(onFailure, answerKey, failure); });
}

void requestDychartActivityFloor(const SceneFloorsCallback &onResult)
{
    const auto onReply = [onResult](const QByteArray &reply) {
        QList<KSceneNaviItem> floors;
        const bool isAccepted = parseActivityFloors(activityPosition, reply, floors);
        callIfSet(onResult, isAccepted, floors);
        return isAccepted;
    };
    requestFloor(activityPosition, {{"version", KDcInfoCDetail::getVersion()}}, {}, onReply,
                 [onResult](const DownloadFailInfo &) { callIfSet(onResult, false, QList<KSceneNaviItem>()); });
}

void requestChartTags(int seriesNumber, int categoryNumber, const QString &categoryField, const QString &subType,
                      const std::function<void(const ChartTagList &)> &onTags, const RequestFailureCallback &onFailure)
{
    QVariantMap query{{"rule_category_id", "1"}};
    if (seriesNumber > 0)
        query.insert("series_number", seriesNumber);
    if (categoryNumber > 0)
        query.insert("category_number", categoryNumber);
    if (!categoryField.isEmpty())
        query.insert("category_field", categoryField);
    if (!subType.isEmpty())
        query.insert("sub_type", subType);

    const QString key =
        QString("chartTags_%1_%2_%3_%4")
            .arg(QString::number(seriesNumber), QString::number(categoryNumber), categoryField, subType);
    cachedGetRequest(QUrl(serviceUrl("/proxy/client/api/v1/ai/content_rule/info")).toString(), query, key,
                     responseTtlSeconds, parsedBy(parseChartTags, onTags, onFailure), onFailure);
}

void requestCategoryIcons(const std::function<void(const CategoryIconMap &)> &onIcons)
{
    cachedGetByUrl(chartProxyBaseUrl("/chart/v6/category_icon"), parsedBy(parseCategoryIcons, onIcons, {}), {});
}

void postRecentlyUsedChart(qint64 templateId)
{
    const auto onFailure = [templateId](const DownloadFailInfo &failure) {
        KxLoggerLite::writeWarning(
            PluginName,
            QString("post dymap userecord error moban_id:%1 desc:%2").arg(QString::number(templateId), failure.detail));
    };
    httpPost(
        serviceUrl("/user/lateuse/v2/chart"),
        {{"type", int(KRecommendInfo::DynamicChart)}, {"moban_id", quint64(templateId)}}, BodyKind::Json,
        [](const QByteArray &) {}, onFailure);
}

void postCollectChart(const QString &templateId, int type, bool collect, const std::function<void()> &onSuccess,
                      const std::function<void()> &onFailure)
{
    if (!collect)
        return;

    const auto onReply = [onSuccess, onFailure](const QByteArray &reply) {
        const QJsonObject answer = JsonHelper::convertByteArrayToQJson(reply);
        // The service also says "ok" when it has not added the favourite; only the message ("success") tells.
        const bool isCollected = answer["result"].toString() == "ok" && answer["msg"].toString() == "成功";
        callIfSet(isCollected ? onSuccess : onFailure);
    };
    httpPost(serviceUrl("/user/collect/v2/chart"), {{"type", type}, {"moban_id", templateId}}, BodyKind::Form, onReply,
             [onFailure](const DownloadFailInfo &) { callIfSet(onFailure); });
}
