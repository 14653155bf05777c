#pragma once

#include <QPointer>
#include <QString>

namespace dizaver {

/// A key-value file whose entries carry an expiry text. Without a usable file every call answers false.
/// To be used on the thread that called init().
class KxLocalStorage
{
public:
    KxLocalStorage();
    ~KxLocalStorage();
    Q_DISABLE_COPY_MOVE(KxLocalStorage)

    bool init(const QString &path);
    /// True when the key exists, expired or not.
    bool webStorageGet(const QString &key, QString &value, QString &expiry);
    /// Replaces an earlier entry of that key.
    bool webStorageAdd(const QString &key, const QString &value, const QString &expiry);

private:
    class Database;
    QPointer<Database> m_database;
};

} // namespace dizaver
