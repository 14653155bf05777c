/*
 * Writes through QSaveFile, which fills a temporary file and puts it in place of the target in
 * commit(), so a failed write leaves an older file untouched.
 */
#include "standin/host/network/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace standin {

bool saveFile(const QString &path, const QByteArray &content, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace standin
