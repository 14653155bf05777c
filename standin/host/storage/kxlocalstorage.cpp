#include "dizaver/kxlocalstorage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace dizaver {

/// A child of the application, so that a storage with static lifetime never outlives Qt's table of connections.
class KxLocalStorage::Database : public QObject
{
public:
    explicit Database(const QString &path)
        : QObject(QCoreApplication::instance())
        , m_connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
    {
        m_connection.setDatabaseName(path);
        // Another app may be writing. A miss is better than a frozen window.
        m_connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=200");
    }

    ~Database() override
    {
        const QString name = m_connection.connectionName();
        m_connection = {};
        QSqlDatabase::removeDatabase(name);
    }

    bool open()
    {
        if (!m_connection.open())
            return false;
        QSqlQuery query(m_connection);
        // These two only make it faster, and a read-only file refuses them.
        query.exec("PRAGMA journal_mode=WAL");
        query.exec("PRAGMA synchronous=NORMAL");
        query.exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT, expiry TEXT)");
        m_isDamaged = reportsDamage(query);
        return !query.lastError().isValid();
    }

    /// The executed query; it is active when it succeeded.
    QSqlQuery run(const QString &statement, const QStringList &values)
    {
        if (!m_connection.isOpen())
            return QSqlQuery(m_connection);
        QSqlQuery query(m_connection);
        if (query.prepare(statement)) {
            for (const QString &value : values)
                query.addBindValue(value.isNull() ? QString("") : value);
            query.exec();
        }
        m_isDamaged = m_isDamaged || reportsDamage(query);
        return query;
    }

    /// Nothing in here is precious, and a damaged file would otherwise refuse entries for good.
    void replaceIfDamaged()
    {
        if (!m_isDamaged)
            return;
        m_connection.close();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(m_connection.databaseName() + suffix);
        open();
    }

private:
    static bool reportsDamage(const QSqlQuery &query)
    {
        constexpr int corrupt = 11;
        constexpr int notADatabase = 26;
        const int code = query.lastError().nativeErrorCode().toInt();
        return code == corrupt || code == notADatabase;
    }

    QSqlDatabase m_connection;
    bool m_isDamaged = false;
};

KxLocalStorage::KxLocalStorage() = default;

KxLocalStorage::~KxLocalStorage()
{
    delete m_database;
}

bool KxLocalStorage::init(const QString &path)
{
    delete m_database;
    m_database = new Database(path);
    return m_database->open();
}

bool KxLocalStorage::webStorageGet(const QString &key, QString &value, QString &expiry)
{
    if (!m_database)
        return false;
    QSqlQuery query = m_database->run("SELECT value, expiry FROM entries WHERE key = ?", {key});
    if (!query.isActive() || !query.next())
        return false;
    value = query.value(0).toString();
    expiry = query.value(1).toString();
    return true;
}

bool KxLocalStorage::webStorageAdd(const QString &key, const QString &value, const QString &expiry)
{
    if (!m_database)
        return false;
    m_database->replaceIfDamaged();
    return m_database->run("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)", {key, value, expiry}).isActive();
}

} // namespace dizaver
