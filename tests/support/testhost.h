#pragma once

#include "standin/app/mainwindow.h"
#include "standin/app/session.h"
#include "standin/host/core/account.h"
#include "support/printers.h"
#include "support/wait.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A process that does not outlive the test, not even one that crashes.
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override;
};

/// The real host with the add-in loaded and its window shown, in a temporary data folder.
/// The add-in keeps process-wide state, so a process has one of these; CTest gives each test its own process.
class TestHost
{
public:
    struct Setup
    {
        QString app = "qel";
        /// Empty to start signed out.
        QString user = {};
        /// Starts the real store, which puts its address and keys into the settings.
        bool store = false;
        /// Written after the store's, with their sections: {{"switches/OnlineChartCategoryTag", false}}.
        QVariantMap settings = {};
        /// Companions that are not installed.
        QStringList missing = {};
        /// A file to open in place of the app's sample.
        QString document = {};
    };

    struct Event
    {
        QString name;
        QHash<QString, QString> fields;
        int probability = 0;
    };

    TestHost();
    explicit TestHost(const Setup &setup);
    ~TestHost();

    standin::Session &session() { return *m_session; }
    standin::Document &document() { return m_session->document(); }
    standin::MainWindow *window() const { return m_session->window(); }
    standin::Account *account() const;

    QString dataDir() const { return m_folder.filePath("data"); }
    /// The store's own address, whatever the settings say by now.
    QString storeUrl() const { return m_storeUrl; }
    /// Installs a companion that was missing, from the host's own or from another folder of plug-ins.
    void install(const QString &plugin, const QString &folder = {}) const;

    QString log() const;
    /// The telemetry sent so far: all of it, or the events of one name.
    QList<Event> events(const QString &name = {}) const;
    void clearEvents() { m_events.clear(); }

    /// Announces that the application is quitting, as the end of its event loop does.
    void announceQuit();

private:
    void startStore();

    QTemporaryDir m_folder;
    ChildProcess m_store;
    QString m_storeUrl;
    QList<Event> m_events;
    std::unique_ptr<standin::Session> m_session;
    bool m_quitAnnounced = false;
};

/// The add-in as this test program has it: linked in, or loaded from its library.
std::unique_ptr<standin::AddIn> loadTestAddIn();
