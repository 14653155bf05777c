#include "standin/host/core/environment.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <dlfcn.h>

#include <atomic>

namespace standin {

static std::atomic<Environment *> current;

Environment::Environment(const QString &dataDir, const QString &pluginDir)
    : m_dataDir(QDir(dataDir).absolutePath())
    , m_pluginDir(pluginDir.isEmpty() ? installDir() + "/plugins" : pluginDir)
    , m_log(m_dataDir + "/host.log")
    , m_telemetry(m_dataDir + "/telemetry.jsonl")
{
    if (!QDir().mkpath(m_dataDir))
        throw StartupError(tr("cannot create the data folder %1").arg(m_dataDir));
    for (QFile *file : {&m_log, &m_telemetry}) {
        if (!file->open(QIODevice::Append | QIODevice::Unbuffered))
            throw StartupError(tr("cannot write %1: %2").arg(file->fileName(), file->errorString()));
    }
    current = this;
}

Environment::~Environment()
{
    current = nullptr;
}

Environment *Environment::instance()
{
    return current;
}

QString Environment::installDir()
{
    Dl_info library{};
    dladdr(&current, &library);
    return QDir::cleanPath(QFileInfo(QFile::decodeName(library.dli_fname)).absolutePath() + "/..");
}

QString Environment::dataDir()
{
    return instance() ? instance()->m_dataDir : QString();
}

QString Environment::pluginDir()
{
    return instance() ? instance()->m_pluginDir : QString();
}

QString Environment::settingsPath()
{
    return instance() ? dataDir() + "/settings.ini" : QString();
}

QVariant Environment::setting(const QString &key, const QVariant &fallback)
{
    return QSettings(settingsPath(), QSettings::IniFormat).value(key, fallback);
}

void Environment::setSetting(const QString &key, const QVariant &value)
{
    QSettings(settingsPath(), QSettings::IniFormat).setValue(key, value);
}

void Environment::appendToLog(const QByteArray &line)
{
    append(m_log, line);
}

void Environment::appendEvent(const QString &name, const QHash<QString, QString> &fields, int probability)
{
    QJsonObject values;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        values.insert(field.key(), field.value());
    append(m_telemetry, QJsonDocument({{"event", name}, {"fields", values}}).toJson(QJsonDocument::Compact));
    emit eventRecorded(name, fields, probability);
}

void Environment::append(QFile &file, const QByteArray &line)
{
    const QMutexLocker lock(&m_fileMutex);
    file.write(line + '\n');
}

} // namespace standin

#include "moc_environment.cpp"
