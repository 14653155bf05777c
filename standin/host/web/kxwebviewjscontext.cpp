#include "dizaver/kxwebviewjscontext.h"

#include <QJsonDocument>
#include <QJsonObject>

bool KxWebViewJSContext::parse(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    m_call = document.object().toVariantMap();
    return document.isObject();
}

QVariant KxWebViewJSContext::getValue(const QString &key, const QVariant &defaultValue) const
{
    return m_call.value(key, defaultValue);
}

QVariantList KxWebViewJSContext::getArray(const QString &key) const
{
    return m_call.value(key).toList();
}
