/*
 * Keeps each user's lists of template ids in memory as one JSON object, read from the file on
 * construction and written back whole on each change. A file that is absent or is not JSON gives
 * empty lists.
 */
#include "standin/store/userlists.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace standin::store {
namespace {

constexpr int MaxRecent = 60;

QString keyOf(UserLists::List list)
{
    return list == UserLists::List::Recent ? "recent" : "favourites";
}

} // namespace

UserLists::UserLists(const QString &path)
    : m_path(path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_users = QJsonDocument::fromJson(file.readAll()).object();
}

QList<qint64> UserLists::ids(const QString &user, List list) const
{
    const QMutexLocker lock(&m_mutex);
    QList<qint64> ids;
    for (const QJsonValue id : m_users.value(user)[keyOf(list)].toArray())
        ids.append(id.toVariant().toLongLong());
    return ids;
}

bool UserLists::setListed(const QString &user, List list, qint64 id, bool listed)
{
    const QMutexLocker lock(&m_mutex);
    QJsonObject lists = m_users.value(user).toObject();
    QJsonArray ids;
    if (listed)
        ids.append(id);
    // The other ids follow in their old order, and skipping the id itself prevents duplicates.
    // With 60 recent ids, a new one goes first and 59 old ones fit, so the oldest drops out.
    for (const QJsonValue other : lists.value(keyOf(list)).toArray()) {
        if (other != QJsonValue(id) && (list != List::Recent || ids.size() < MaxRecent))
            ids.append(other);
    }
    lists[keyOf(list)] = ids;
    // The change is made on a copy, so a failed write leaves memory matching the file.
    QJsonObject users = m_users;
    users[user] = lists;

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(users).toJson()) < 0 || !file.commit())
        return false;
    m_users = users;
    return true;
}

} // namespace standin::store
