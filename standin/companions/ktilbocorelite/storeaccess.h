#pragma once

#include <QJsonObject>
#include <QUrl>

#include <functional>

class QObject;

namespace standin {

QString storeAddress(const QString &path);

/// Calls back later with the body, which is empty on failure. The request ends with its owner.
void fetch(const QUrl &url, QObject *owner, const std::function<void(const QByteArray &body)> &done);

/// Writes a fetched body to the file, whole or not at all. False for the empty body of a failure.
bool saveBody(const QString &path, const QByteArray &body);

/// The "data" of one of the store's replies; empty for anything else.
QJsonObject replyData(const QByteArray &body);

} // namespace standin
