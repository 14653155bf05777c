#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

#include <json/value.h>

/// JSON texts are compact, with sorted keys. Input that is not of the asked kind gives an empty result.
namespace JsonHelper {

QJsonObject convertStringToQJson(const QString &text);
QJsonObject convertByteArrayToQJson(const QByteArray &bytes);
QJsonArray convertByteArrayToQJsonArray(const QByteArray &bytes);
QString convertQJsonToString(const QJsonObject &object);
QString convertQJsonToString(const QJsonArray &array);

/// The JSON text of any value. Integers keep all of their 64 bits.
QString convertVariantToString(const QVariant &value);
QString variantMapSerialize(const QVariantMap &map);
Json::Value variantMapToJsonValue(const QVariantMap &map);

} // namespace JsonHelper

namespace ConvertJsonHelper {

Json::Value variantToJson(const QVariant &value);
QVariant jsonToVariant(const Json::Value &value);
QString jsonSerialize(const Json::Value &value);
using JsonHelper::variantMapSerialize;

} // namespace ConvertJsonHelper
