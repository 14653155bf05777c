#include "e2e/cachecheck.h"
#include "standin/host/core/environment.h"
#include "support/documents.h"
#include "support/testhost.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The host as its own process, loading the Insert Chart dialog into one data folder time after time.
class KilledHost : public testing::Test
{
protected:
    KilledHost()
    {
        QDir().mkpath(pictureFolder);
        QFile::copy(store.dataDir() + "/settings.ini", data.filePath("settings.ini"));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    /// Another title makes it another document, whose list is not in the cache yet.
    void start(const QString &title)
    {
        standin::Content content = sampleContent(standin::AppKind::Spreadsheet);
        content.title = title;
        const QString document = scratch.filePath("document.json");
        QString error;
        ASSERT_TRUE(saveContent(content, document, &error));
        process.start(standin::Environment::installDir() + "/bin/plotbay-host",
                      {"--data-dir", data.path(), "--document", document, "--open", "InsertChart"});
    }

    /// Works on a copy, so that picking up after the kill is left to the host.
    void expectSoundDatabase()
    {
        const QTemporaryDir copy;
        for (const QString name : {"localstorage.db", "localstorage.db-wal"})
            QFile::copy(data.filePath("onlinechart/" + name), copy.filePath(name));
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", copy.path());
        database.setDatabaseName(copy.filePath("localstorage.db"));
        ASSERT_TRUE(database.open());

        QSqlQuery query("PRAGMA integrity_check", database);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), "ok");
        int count = 0;
        for (query.exec("SELECT value FROM entries"); query.next(); ++count)
            EXPECT_TRUE(QJsonDocument::fromJson(query.value(0).toByteArray()).isObject());
        EXPECT_GE(count, std::exchange(cachedReplies, count)) << "the cache was lost";
    }

    QFileInfoList pictures() const { return QDir(pictureFolder).entryInfoList(QDir::Files); }

    const TestHost store{{.store = true}};
    const QTemporaryDir scratch;
    const QTemporaryDir data;
    const QString pictureFolder = data.filePath("onlinechart/image");
    ChildProcess process;
    int cachedReplies = 0;
};

TEST_F(KilledHost, LeavesNothingDamagedForTheNextStart)
{
    // Each round is a whole start of the host, so the long trial is run by hand.
    const int rounds = std::max(4, qEnvironmentVariableIntValue("PLOTBAY_TEST_KILLS"));
    constexpr int PicturesInView = 8;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        for (const QFileInfo &picture : pictures())
            QFile::remove(picture.filePath());

        // By turns as the pictures land, and as the list is written to the database.
        const bool atPictures = round % 2 == 0;
        QFileSystemWatcher watcher({atPictures ? pictureFolder : data.filePath("onlinechart/localstorage.db-wal")});
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &process, &QProcess::kill);
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &process, [&] {
            if (pictures().size() > round / 2 % PicturesInView)
                process.kill();
        });
        start(QString::number(round));
        ASSERT_TRUE(waitUntil([this] { return process.state() == QProcess::NotRunning; }));
        ASSERT_EQ(process.exitCode(), SIGKILL);

        ASSERT_THAT(damagedCacheFiles(data.path()), IsEmpty());
        expectSoundDatabase();
    }

    start("last");
    ASSERT_TRUE(waitUntil([this] { return pictures().size() >= PicturesInView; }));
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_THAT(damagedCacheFiles(data.path()), IsEmpty());
    expectSoundDatabase();
    EXPECT_THAT(QDir(data.path()).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("host.log", "settings.ini", "telemetry.jsonl"));
}

} // namespace
