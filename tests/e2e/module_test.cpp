/*
 * Checks the add-in from the outside: the symbols its library exports, the commands it registers,
 * and what is left in the process once it is unloaded. The tests load it through a TestHost and
 * compare against the one list of command names. The unload test then loads the library a second
 * time and compares the process's activity with a count taken just before, and ends by using the
 * host after that.
 */
#include "hullkit/kcommand.h"
#include "hullkit/kcommandfactory.h"
#include "os/module.h"
#include "standin/host/document/document.h"
#include "support/testhost.h"
#include "zorbit/dirs.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>

namespace {

// The order counts: the registration test expects this exact run of names in the factory, starting
// at the first, and traces() takes the last as its sample.
const QStringList Commands{
    "KxChartDlgOnlineChartCommand", "KxQelChartDlgOnlineChartCommand", "KxSceneNavigateCommand",
    "KxTpTilboFeatureChartCommand", "KxOnlineChartQhbCommand",         "KxQelOnlineChartQhbCommand",
    "KxOnlineDychartQhCommand",     "KxOnlineWebchartQhCommand",       "KxOnlineChartStyleCommand",
    "KxOnlineChartStyleQhCommand",  "KxOnlineChartStyleExtendCommand", "PlotbayTypeQuickCommand",
};

/// What shows of the add-in from outside: its mapping, commands, two kinds of resource and translation.
QList<bool> traces()
{
    return {os::loadedModulePath("plotbay").has_value(), KCommandFactory::registeredNames().contains(Commands.last()),
            QFile::exists(":/icons_svg/16x16/window_standalone_qn.svg"), QFile::exists(":/icons/newmap.svg"),
            QCoreApplication::translate("KxOnlineChartGalleryCommand", "clustered-column") == "Clustered Column"};
}

TEST(Module, ExportsOneFunction)
{
    const TestHost host;
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", "--format=just-symbols", os::loadedModulePath("plotbay").value()});
    ASSERT_TRUE(nm.waitForFinished());
    EXPECT_EQ(nm.readAllStandardOutput(), "CreateTaskPane\n");
}

TEST(Module, RegistersTwelveCommandsForMainWindowsOnly)
{
    const TestHost host;
    const QStringList names = KCommandFactory::registeredNames();
    EXPECT_EQ(names.mid(names.indexOf(Commands.first()), Commands.size()), Commands);
    // A plain object stands in for a host that is not a main window, and gets no command.
    QObject other;
    for (const QString &name : Commands) {
        EXPECT_EQ(KCommandFactory::createCommand(name, &other, &other), nullptr);
        KCommand *command = KCommandFactory::createCommand(name, host.window(), &other);
        ASSERT_NE(command, nullptr) << name.toStdString();
        EXPECT_THAT(typeid(*command).name(), testing::EndsWith(name.toStdString()));
        const KCommand *copy = command->clone(host.window(), &other);
        EXPECT_STREQ(typeid(*copy).name(), typeid(*command).name());
    }
}

TEST(Module, UnloadsWithoutATraceAndStartsNothingWhenLoaded)
{
    TestHost host({.user = "ann", .store = true});
    waitForIdle();
    EXPECT_THAT(traces(), testing::Each(true));

    host.announceQuit();
    host.session().unloadAddIn();
    EXPECT_THAT(traces(), testing::Each(false));
    for (const QString &name : Commands)
        EXPECT_FALSE(KCommandFactory::registeredNames().contains(name));

    // A thread, a timer or a socket would show among these, and a window among the widgets.
    const auto activity = [] {
        return std::tuple(QDir("/proc/self/task").count(),
                          QDir("/proc/self/fd", {}, {}, QDir::System | QDir::Files).count(),
                          QApplication::allWidgets().size(), QAbstractEventDispatcher::instance()->children().size());
    };
    // Counted while the add-in is unloaded, so that whatever the reload adds stands out.
    const auto [threads, files, widgets, timers] = activity();
    {
        const auto addIn = standin::AddIn::loadLibrary();
        EXPECT_THAT(traces(), testing::Each(true));
        using testing::Le;
        // Threads and open files may drop in the meantime but not rise, while widgets and the
        // dispatcher's children must match exactly.
        EXPECT_THAT(activity(), testing::FieldsAre(Le(threads), Le(files), widgets, timers));
    }

    // The host has to stay usable afterwards: it opens a window, inserts a chart and paints.
    host.session().openWindow();
    waitForIdle();
    ASSERT_NE(host.document().insertChart(host.document().newChart(standin::charts::ClusteredColumn)), 0);
    waitForIdle();
    EXPECT_FALSE(host.window()->grab().isNull());
}

} // namespace
