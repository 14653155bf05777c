/*
 * Runs the host program as a child process and judges it by its exit status, its error output and
 * the telemetry file in its data folder. Each test has a temporary folder of its own, and start()
 * puts the data folder inside it. Bad arguments must end the program with a single line of
 * explanation, while the good runs wait for a telemetry entry before they ask the program to
 * terminate.
 */
#include "standin/host/core/environment.h"
#include "support/documents.h"
#include "support/galleryrig.h"
#include "support/testhost.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Gives empty bytes for a file that cannot be opened, so a wait can poll the telemetry before the
// program has created it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The host as its own process.
class Program : public testing::Test
{
protected:
    void start(const QStringList &arguments)
    {
        // Handed over at each start, so a test may change the environment up to that moment.
        process.setProcessEnvironment(environment);
        process.start(standin::Environment::installDir() + "/bin/plotbay-host",
                      QStringList{"--data-dir", folder.filePath("data")} + arguments);
    }

    void expectRefusal(const QStringList &arguments, const std::string &reason)
    {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        start(arguments);
        ASSERT_TRUE(process.waitForFinished(60'000));
        // A crash would also give a failing code, so the program must have exited by itself.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(process.exitCode(), 0);
        const QByteArray output = process.readAllStandardError();
        EXPECT_EQ(output.count('\n'), 1) << output.toStdString();
        EXPECT_THAT(output.toStdString(), HasSubstr(reason));
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    ChildProcess process;
};

TEST_F(Program, RefusesBadOptionsDocumentsAndFoldersInOneLine)
{
    const QByteArray garbage = R"({"app": "qel", "pages": [)";
    const QString malformed = writeFile(folder.filePath("malformed.json"), garbage);
    const QString slides = folder.filePath("slides.json");
    QString error;
    ASSERT_TRUE(saveContent(sampleContent(standin::AppKind::Presentation), slides, &error));

    expectRefusal({"--colour"}, "colour");
    expectRefusal({"--app", "paint"}, "--app takes");
    expectRefusal({"--open", "Nothing"}, "--open takes");
    expectRefusal({"stray"}, "stray");
    expectRefusal({"--document", malformed}, "malformed.json");
    expectRefusal({"--document", folder.filePath("absent.json")}, "absent.json");
    // The sample is a presentation and no --app is given, so the refusal has to name the option
    // that would fit.
    expectRefusal({"--document", slides}, "--app vyx");
    expectRefusal({"--data-dir", malformed}, "malformed.json");
    // A folder cannot be made below a plain file.
    expectRefusal({"--data-dir", malformed + "/below"}, "below");
    EXPECT_EQ(readFile(malformed), garbage);
    EXPECT_FALSE(QFile::exists(folder.filePath("absent.json")));
}

TEST_F(Program, SaysHowToRunWithoutADisplay)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    expectRefusal({}, "xvfb-run");
}

TEST_F(Program, OpensTheDialogWithoutAStoreAndQuitsInOrderOnSigterm)
{
    start({"--app", "orv", "--open", "InsertChart"});
    // Without this wait the signal could arrive before the dialog has opened.
    ASSERT_TRUE(waitUntil(
        [this] { return readFile(folder.filePath("data/telemetry.jsonl")).contains("chartwins_classpage"); }));
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

TEST_F(Program, ListsAPageFromItsCacheAfterARestart)
{
    const GalleryRig rig;
    // QFile::copy does not create folders, so the data folder must exist first.
    QDir(folder.path()).mkpath("data");
    ASSERT_TRUE(QFile::copy(rig.host.dataDir() + "/settings.ini", folder.filePath("data/settings.ini")));
    const QString telemetry = folder.filePath("data/telemetry.jsonl");
    // A dot does not match a line break, so all three parts have to stand in one line of the
    // telemetry.
    const QRegularExpression templateShown("chartwins.*resource_list.*" + QString(firstChart));
    const auto requestsAfterARun = [&] {
        // Otherwise the second run would find the line of the first and stop waiting at once.
        QFile::remove(telemetry);
        start({"--open", "InsertChart"});
        EXPECT_TRUE(waitUntil([&] { return QString(readFile(telemetry)).contains(templateShown); }));
        process.terminate();
        EXPECT_TRUE(waitUntil([this] { return process.state() == QProcess::NotRunning; }));
        return std::pair(rig.server.count(floorPath), rig.server.count(listPath));
    };

    const auto first = requestsAfterARun();
    EXPECT_EQ(first.second, 1);
    // The server's counts run on across both runs, so equal pairs mean that the second run sent
    // neither request: the list count is 1 after the first run and still 1 after the second.
    EXPECT_EQ(requestsAfterARun(), first);
}

} // namespace
