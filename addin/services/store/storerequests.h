#pragma once

#include "services/network/http.h"
#include "services/store/floorparsers.h"
#include "services/store/krecommendinfo.h"

#include <functional>

// What the add-in asks of the template service. Replies are cached, and a cached one answers before the function
// returns. Callbacks may be empty and are not guarded. A reply that cannot be used is a failure with a default record.

using TemplateListCallback = std::function<void(const QList<KRecommendInfo> &)>;
using SceneListCallback =
    std::function<void(bool ok, const ktilboresnetwork::DownloadFailInfo &, const QList<KRecommendInfo> &)>;
using CategoriesCallback = std::function<void(const CategoryMap &)>;
using PageListCallback = std::function<void(const QString &answerKey, const QList<KRecommendInfo> &, int total)>;
using PageFailureCallback = std::function<void(const QString &answerKey, const ktilboresnetwork::DownloadFailInfo &)>;
using SceneFloorsCallback = std::function<void(bool ok, const QList<KSceneNaviItem> &)>;

void requestChartStyleRecommend(const QString &chartType, const QVariantList &tagIds, const QString &position,
                                const QString &recommendId, int limit, int offset, const TemplateListCallback &onList,
                                const RequestFailureCallback &onFailure);

/// Pages count from 1.
void requestSceneTemplateList(const QString &position, const QVariantMap &extra, int page, int limit, int templateType,
                              const SceneListCallback &onResult);

void requestCategoryFloor(bool withTitles, const CategoriesCallback &onCategories,
                          const RequestFailureCallback &onFailure);

/// The key with which requestChartPageFloor() answers, so that a gallery can drop what it no longer waits for.
QString chartPageAnswerKey(const QString &categoryKey, int templateType, int page);

/// One page of a category: the floor first, then the list. A category that the floor lacks has an empty list.
void requestChartPageFloor(const QString &categoryKey, int templateType, int page, int limit,
                           const PageListCallback &onList, const PageFailureCallback &onFailure,
                           const CategoriesCallback &onCategories = {});

void requestDychartActivityFloor(const SceneFloorsCallback &onResult);

void requestChartTags(int seriesNumber, int categoryNumber, const QString &categoryField, const QString &subType,
                      const std::function<void(const ChartTagList &)> &onTags, const RequestFailureCallback &onFailure);

/// Stays silent when it fails.
void requestCategoryIcons(const std::function<void(const CategoryIconMap &)> &onIcons);

void postRecentlyUsedChart(qint64 templateId);

/// Adds a favourite. With collect false nothing is sent and neither callback runs.
void postCollectChart(const QString &templateId, int type, bool collect, const std::function<void()> &onSuccess,
                      const std::function<void()> &onFailure);
