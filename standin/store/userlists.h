#pragma once

#include <QJsonObject>
#include <QList>
#include <QMutex>

namespace standin::store {

/// Every user's recent and favourite templates, kept in one JSON file. Safe to use from any thread.
class UserLists
{
public:
    enum class List { Recent, Favourites };

    explicit UserLists(const QString &path);

    /// Template ids, the latest first.
    QList<qint64> ids(const QString &user, List list) const;
    /// Puts the id at the front, or takes it out. False, with nothing changed, when the file cannot be written.
    bool setListed(const QString &user, List list, qint64 id, bool listed);

private:
    const QString m_path;
    mutable QMutex m_mutex;
    QJsonObject m_users;
};

} // namespace standin::store
