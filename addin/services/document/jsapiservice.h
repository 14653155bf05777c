#pragma once

#include <QString>
#include <QVariant>

class KJsApiNotify;

/// Calls the store's plug-in service and hands back its whole reply, whose "result"."data" holds the answer. Later
/// answers go to notify, which may be null.
QVariant callTilboJsApiService(KJsApiNotify *notify, const QString &method, const QVariantMap &args);
