#pragma once

#include "standin/store/catalogue.h"

#include <QJsonArray>
#include <QJsonObject>

/// The "data" of the store's replies. `base` is the store's own address, which every link starts with.
namespace standin::store::replies {

/// Scenes are asked for by content package: this id for the first, counting up.
constexpr int FirstScenePackage = 2001;

/// A template in a list. With a data key its still pictures show the data that is remembered under that key.
QJsonObject item(const Offer &offer, const QString &base, const QString &dataKey = {});
/// Where and how a template is fetched.
QJsonObject download(const Offer &offer, const QString &base);

QJsonObject categoryFloor(const Catalogue &catalogue);
QJsonObject sceneFloor(const QString &base);
QJsonArray colorThemes();

} // namespace standin::store::replies
