#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

namespace dizaver {

/// The folders that the local page host serves: "<host>/addons/<name>/<path>" is <path> in the folder of <name>.
class KLocalUrlConfigMgr
{
public:
    /// A repeated registration replaces the earlier one.
    void registerFolder(const QString &name, const QString &folder);
    /// The file behind an address; empty unless it exists and, links resolved, lies inside its registered folder.
    QString filePath(const QUrl &url) const;

private:
    QHash<QString, QString> m_folders;
};

KLocalUrlConfigMgr *GetLocalUrlConfigMgr();

} // namespace dizaver
