#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include <stdexcept>

namespace standin {

/// Why the host cannot start, as one line for the user.
class StartupError : public std::runtime_error
{
public:
    explicit StartupError(const QString &reason)
        : std::runtime_error(reason.toStdString())
    {}
};

/// The folders and files of one run of the host. The session owns it; instance() is null outside a session.
class Environment : public QObject
{
    Q_OBJECT
public:
    /// Creates the data folder. Throws StartupError when it cannot be written.
    Environment(const QString &dataDir, const QString &pluginDir);
    ~Environment() override;

    static Environment *instance();
    /// The folder that holds bin/, lib/ and plugins/.
    static QString installDir();

    // These are empty outside a session.
    static QString dataDir();
    static QString pluginDir();
    static QString settingsPath();

    /// The key includes its section, as in "domains/tilboapiorv".
    static QVariant setting(const QString &key, const QVariant &fallback = {});
    static void setSetting(const QString &key, const QVariant &value);

    void appendToLog(const QByteArray &line);
    void appendEvent(const QString &name, const QHash<QString, QString> &fields, int probability);

signals:
    void eventRecorded(const QString &name, const QHash<QString, QString> &fields, int probability);
    /// What crosses between the add-in and its pages, for whoever watches a session from outside: a page's call with
    /// its arguments and the result the add-in gave at once, a page function that the add-in called, and an address
    /// that a web view was told to open.
    void pageCalled(const QString &method, const QString &arguments, const QString &result);
    void pageFunctionCalled(const QString &function, const QString &text);
    void pageOpened(const QUrl &url);

private:
    void append(QFile &file, const QByteArray &line);

    const QString m_dataDir;
    const QString m_pluginDir;
    QMutex m_fileMutex;
    QFile m_log;
    QFile m_telemetry;
};

} // namespace standin
