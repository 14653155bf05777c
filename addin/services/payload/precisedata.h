#pragma once

#include <QString>
#include <QVariantMap>

class QJsonObject;

/// The active document as the template service may know it. Both members are empty when encryption fails.
struct PreciseData
{
    QString cache_key;        ///< The same for as long as the document is.
    QVariantMap precise_data; ///< Where the document came from, and its content in encrypted form.
};

PreciseData buildPreciseData();

/// Adds those members of the host's document information that the service wants.
void collectDocumentInfo(QJsonObject &out);

/// Has the base companion put "kv", "sk" and "en" into env, and sets its "md5" in any case.
void encryptWithTilboBase(const QString &text, QVariantMap &env);
