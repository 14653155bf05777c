#include "dizaver/jsonhelper.h"

#include <QJsonDocument>

#include <json/writer.h>

#include <cmath>

QJsonObject JsonHelper::convertStringToQJson(const QString &text)
{
    return convertByteArrayToQJson(text.toUtf8());
}

QJsonObject JsonHelper::convertByteArrayToQJson(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

QJsonArray JsonHelper::convertByteArrayToQJsonArray(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).array();
}

QString JsonHelper::convertQJsonToString(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString JsonHelper::convertQJsonToString(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString JsonHelper::convertVariantToString(const QVariant &value)
{
    return ConvertJsonHelper::jsonSerialize(ConvertJsonHelper::variantToJson(value));
}

QString JsonHelper::variantMapSerialize(const QVariantMap &map)
{
    return convertVariantToString(map);
}

Json::Value JsonHelper::variantMapToJsonValue(const QVariantMap &map)
{
    return ConvertJsonHelper::variantToJson(map);
}

/// A whole number stays one, although Qt and the pages carry it as a double.
static Json::Value numberToJson(double number)
{
    constexpr double ExactIntegerLimit = 9007199254740992.0;
    if (!std::isfinite(number))
        return {};
    if (number == std::trunc(number) && std::abs(number) <= ExactIntegerLimit)
        return static_cast<Json::Int64>(number);
    return number;
}

Json::Value ConvertJsonHelper::variantToJson(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return static_cast<Json::Int64>(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return static_cast<Json::UInt64>(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return numberToJson(value.toDouble());
    case QMetaType::QJsonValue:
        return variantToJson(value.toJsonValue().toVariant());
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
    case QMetaType::QJsonArray: {
        Json::Value array(Json::arrayValue);
        for (const QVariant &element : value.toList())
            array.append(variantToJson(element));
        return array;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QJsonObject: {
        // A united map holds a key once for each value; its newest value, which comes first, stands for them.
        Json::Value object(Json::objectValue);
        const QVariantMap map = value.toMap();
        for (auto member = map.begin(); member != map.end(); ++member) {
            if (const std::string key = member.key().toStdString(); !object.isMember(key))
                object[key] = variantToJson(member.value());
        }
        return object;
    }
    default:
        return value.canConvert<QString>() ? Json::Value(value.toString().toStdString()) : Json::Value();
    }
}

QVariant ConvertJsonHelper::jsonToVariant(const Json::Value &value)
{
    switch (value.type()) {
    case Json::nullValue:
        return {};
    case Json::booleanValue:
        return value.asBool();
    case Json::intValue:
        return static_cast<qlonglong>(value.asInt64());
    case Json::uintValue:
        return static_cast<qulonglong>(value.asUInt64());
    case Json::realValue:
        return value.asDouble();
    case Json::stringValue:
        return QString::fromStdString(value.asString());
    case Json::arrayValue: {
        QVariantList list;
        for (const Json::Value &element : value)
            list.append(jsonToVariant(element));
        return list;
    }
    case Json::objectValue: {
        QVariantMap map;
        for (auto member = value.begin(); member != value.end(); ++member)
            map.insert(QString::fromStdString(member.name()), jsonToVariant(*member));
        return map;
    }
    }
    return {};
}

QString ConvertJsonHelper::jsonSerialize(const Json::Value &value)
{
    static const Json::StreamWriterBuilder compact = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        return builder;
    }();
    return QString::fromStdString(Json::writeString(compact, value));
}
