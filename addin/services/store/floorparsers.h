#pragma once

#include "services/store/kscenenaviitem.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QVariantMap>

/// Category key to the request members that select the category's templates.
using CategoryMap = QMap<QString, QVariantMap>;
/// Pairs of tag id and tag name.
using ChartTagList = QList<QPair<QString, QString>>;
using CategoryIconMap = QMap<QString, QString>;

// Each parser answers whether the reply is acceptable, and so worth caching.

/// With titles, each entry also has "title" and "parent_title".
bool parseCategoryFloor(bool withTitles, const QByteArray &reply, CategoryMap &out);
bool parseActivityFloors(const QString &position, const QByteArray &reply, QList<KSceneNaviItem> &out);
bool parseChartTags(const QByteArray &reply, ChartTagList &out);
bool parseCategoryIcons(const QByteArray &reply, CategoryIconMap &out);

/// The children of the first node of that component name, depth first.
bool findFloorChildren(const QByteArray &reply, const QString &componentName, QVariantList &children, QString &mkKey);
bool findComponentChildren(const QVariantMap &node, const QString &componentName, QVariantList &children);
