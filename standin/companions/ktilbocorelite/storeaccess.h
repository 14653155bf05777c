#pragma once

#include <QJsonObject>
#include <QUrl>

#include <functional>

class QObject;

namespace standin {

QString storeAddress(const QString &path);

/// Calls back later with the body, which is empty on failure, unless the owner is gone by then.
void fetch(const QUrl &url, QObject *owner, const std::function<void(const QByteArray &body)> &done);

/// The "data" of one of the store's replies; empty for anything else.
QJsonObject replyData(const QByteArray &body);

} // namespace standin
