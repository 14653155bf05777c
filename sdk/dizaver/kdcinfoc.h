#pragma once

#include <QHash>
#include <QString>

/// How thinly the collector may sample an event.
enum class KDcProbability { Always = 1, OneInHundred = 100 };

/// The host's collector of usage events.
class KDcInfoC
{
public:
    static KDcInfoC *instance();

    void postGeneralEvent(const QString &name, const QHash<QString, QString> &fields, uint a, uint b,
                          KDcProbability probability, bool queued);
    QString getHdid() const;
};

/// What identifies this installation.
class KDcInfoCDetail
{
public:
    static QString getVersion();
    /// The distribution channel.
    static QString getMC();
    /// The device id.
    static QString getHdid();
    static bool isFirebasePlatform();
};
