#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace dizaver {
class KxLocalStorage;
}

/// How long every reply of the template service is kept.
inline constexpr qint64 responseTtlSeconds = 900;

/// The one store of cached replies; opened on first use, closed at unload.
dizaver::KxLocalStorage *localStorage();

/// False, with value untouched, unless the key has an entry that is still alive.
bool readCachedResponse(const QString &key, QString &value);
bool storeCachedResponse(const QString &key, const QString &value, qint64 ttlSeconds);

/// SHA-1, in hexadecimal, of the maps' union; empty when that is empty.
QString paramsToken(const QList<QVariantMap> &maps);
