#include "services/network/responsecache.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/kxlocalstorage.h"
#include "services/paths/datafolders.h"
#include "services/util/variantmaps.h"

#include <QCryptographicHash>
#include <QDateTime>

dizaver::KxLocalStorage *localStorage()
{
    static dizaver::KxLocalStorage storage;
    [[maybe_unused]] static const bool isOpen = storage.init(localStorageDbPath());
    return &storage;
}

bool readCachedResponse(const QString &key, QString &value)
{
    QString stored;
    QString expiry;
    if (!localStorage()->webStorageGet(key, stored, expiry)
        || expiry.toLongLong() <= QDateTime::currentSecsSinceEpoch())
        return false;
    value = stored;
    return true;
}

bool storeCachedResponse(const QString &key, const QString &value, qint64 ttlSeconds)
{
    return localStorage()->webStorageAdd(key, value, QString::number(QDateTime::currentSecsSinceEpoch() + ttlSeconds));
}

QString paramsToken(const QList<QVariantMap> &maps)
{
    QVariantMap all;
    for (const QVariantMap &map : maps)
        uniteMaps(all, map);
    if (all.isEmpty())
        return {};
    return QCryptographicHash::hash(JsonHelper::variantMapSerialize(all).toUtf8(), QCryptographicHash::Sha1).toHex();
}
