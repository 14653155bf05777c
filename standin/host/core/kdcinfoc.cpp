#include "dizaver/kdcinfoc.h"

#include "standin/host/core/environment.h"

#include <QUuid>

using standin::Environment;

KDcInfoC *KDcInfoC::instance()
{
    static KDcInfoC collector;
    return &collector;
}

void KDcInfoC::postGeneralEvent(const QString &name, const QHash<QString, QString> &fields, uint, uint,
                                KDcProbability probability, bool)
{
    if (auto *environment = Environment::instance())
        environment->appendEvent(name, fields, static_cast<int>(probability));
}

QString KDcInfoC::getHdid() const
{
    return KDcInfoCDetail::getHdid();
}

QString KDcInfoCDetail::getVersion()
{
    return "1.0.0";
}

QString KDcInfoCDetail::getMC()
{
    return "standin";
}

QString KDcInfoCDetail::getHdid()
{
    const QString key = "common/deviceId";
    QString id = Environment::setting(key).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::Id128);
        Environment::setSetting(key, id);
    }
    return id;
}

bool KDcInfoCDetail::isFirebasePlatform()
{
    return Environment::setting("common/firebasePlatform").toBool();
}
