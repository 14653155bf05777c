#include "standin/companions/ktilbocorelite/storeaccess.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/kdomainmgr.h"
#include "hullkit/kxapplication.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace standin {

constexpr int TimeoutMs = 15'000;

QString storeAddress(const QString &path)
{
    return KxApplication::instance()->getDomainMgr()->getDomainUrl("tilboapiorv") + path;
}

void fetch(const QUrl &url, QObject *owner, const std::function<void(const QByteArray &)> &done)
{
    if (url.scheme() != "http" && url.scheme() != "https") {
        QTimer::singleShot(0, owner, [done] { done({}); });
        return;
    }
    static auto *const network = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(url);
    request.setTransferTimeout(TimeoutMs);
    QNetworkReply *reply = network->get(request);
    auto *pending = new QObject(owner);
    QObject::connect(pending, &QObject::destroyed, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, pending, [reply, pending, done] {
        pending->deleteLater();
        done(reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray());
    });
}

bool saveBody(const QString &path, const QByteArray &body)
{
    QSaveFile file(path);
    return !body.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
}

QJsonObject replyData(const QByteArray &body)
{
    const QJsonObject reply = JsonHelper::convertByteArrayToQJson(body);
    return reply["result"] == "ok" ? reply["data"].toObject() : QJsonObject();
}

} // namespace standin
