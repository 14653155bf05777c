#pragma once

#include "standin/store/catalogue.h"
#include "standin/store/keyring.h"
#include "standin/store/userlists.h"

#include <QCache>
#include <QDir>
#include <QMutex>

namespace httplib {
class Server;
}

namespace standin::store {

class Request;

/// The template service of docs/service.md. It answers on the server's threads, and must outlive them.
class Service
{
public:
    /// Keeps what users leave behind in the folder; `base` is the address that clients reach it under.
    Service(const QDir &folder, const Keyring &keys, const QString &base);

    void addRoutes(httplib::Server &server);

private:
    QJsonObject floor(const Request &request);
    QJsonObject categoryList(const Request &request);
    QJsonObject styleOrSceneList(const Request &request);
    QJsonObject pageList(const Request &request);
    QJsonObject tags(const Request &request);
    QJsonObject download(const Request &request);
    QJsonObject noteUse(const Request &request);
    QJsonObject collect(const Request &request);
    QJsonObject takeFeedback(const Request &request);
    QByteArray picture(const Request &request);

    const Offer &requireOffer(const QJsonValue &id) const;
    void setListed(const QString &user, UserLists::List list, const Offer &offer, bool listed);
    QJsonObject documentList(const QJsonObject &fields, const Offers &offers) const;
    QJsonObject openPageQuery(const QJsonObject &fields) const;
    QString rememberChart(const QJsonObject &payload);
    charts::Chart rememberedChart(const QString &dataKey);
    Offers userOffers(const QString &user, UserLists::List list) const;

    const QDir m_folder;
    const Keyring m_keys;
    const QString m_base;
    const Catalogue m_catalogue;
    UserLists m_lists;

    QMutex m_mutex; ///< Guards the two caches and the feedback file.
    QCache<QString, QByteArray> m_pictures;
    QCache<QString, charts::Chart> m_userCharts;
};

} // namespace standin::store
