#pragma once

#include <QString>
#include <QVariant>

class KJsApiNotify;

/// Calls the store's plug-in service. The answer is the reply's "result"."data"; later answers go to notify,
/// which may be null.
QVariant callTilboJsApiService(KJsApiNotify *notify, const QString &method, const QVariantMap &args);
