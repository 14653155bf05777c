/*
 * Checks which entries the chart dialog's navigation gains for maps, scenes and dynamic charts,
 * and where those entries and the chart commands lead. Most tests use a Scene, whose server passes
 * requests on to the store unless a test scripts the answer. Settings, scripts and the document's
 * mode are set before the dialog opens, since its navigation is built from them. The entries turn
 * up later, so they are awaited, then found by the prefix of their object names and compared
 * through their properties. The last tests call the building functions and the command factory
 * directly.
 */
#include "shell/dialog/dialognavigation.h"

#include "hullkit/kcommandfactory.h"
#include "hullkit/kcommands.h"
#include "hullkit/kproxycommand.h"
#include "services/commands/kxonlinechartgallerycommand.h"
#include "shell/dialog/otherchartpage.h"
#include "shell/gallery/kxcharttypegalleryview.h"
#include "standin/app/mainwindow.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/insertchart.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QDialog>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = TestServer::Reply;

namespace {

constexpr char ActivityPath[] = "/activity/v1/list";
constexpr char FloorPath[] = "/deliver/page/v1/floor";
// Its prefix differs from that of the scenes, so a search for globalSceneNavBtn# does not count
// this entry.
constexpr char DynamicChartEntry[] = "globalOtherNavBtn#Dynamic Chart";

/// The real store, behind a server whose answers the test can replace.
struct Scene
{
    explicit Scene(const QString &app = "qel", const QVariantMap &settings = {})
        : host({.app = app, .user = "ann", .store = true, .settings = settings})
    {
        // The host must be running before its store has an address to forward to. Only then is the
        // domain setting pointed at the server, so that the requests pass through it and can be
        // scripted and counted.
        server.forwardTo(host.storeUrl());
        standin::Environment::setSetting("domains/tilboapiorv", server.url());
    }

    void setCampaign(const QJsonObject &config)
    {
        // Wraps the configuration as the only item of the only activity, the nesting in which the
        // answer carries it. A second call replaces the first one's answer, which lets a loop try
        // several campaigns on one server.
        const QJsonObject activity{{"items", QJsonArray{config}}};
        server.script(ActivityPath, Reply::data({{"activities", QJsonArray{activity}}}));
    }

    // Members are destroyed in reverse order, so the server goes before the host whose store it
    // forwards to.
    TestHost host;
    TestServer server;
};

QList<QAbstractButton *> buttons(const QDialog *dialog, const QString &prefix)
{
    // The prefix goes into the pattern unescaped and is anchored only at the start, so a caller
    // may pass alternatives such as global(Scene|Other)NavBtn#. Hidden buttons are found as well.
    return dialog->findChildren<QAbstractButton *>(QRegularExpression('^' + prefix));
}

// Keeps the order and the number of the buttons: one without the property adds an empty string
// instead of being skipped, so two lists can be compared place by place.
QStringList properties(const QList<QAbstractButton *> &buttons, const char *name)
{
    QStringList values;
    for (const QAbstractButton *button : buttons)
        values.append(button->property(name).toString());
    return values;
}

QAbstractButton *waitForButton(const QDialog *dialog, const QString &name)
{
    // Throws because a fatal assertion cannot be used in a function that returns a value. The
    // exception ends the calling test before it can use a null button.
    if (!waitUntil([&] { return dialog->findChild<QAbstractButton *>(name); }))
        throw std::runtime_error("no button " + name.toStdString());
    // Pending events may still change the navigation, so the button is looked up again afterwards
    // rather than returned from the earlier search.
    drainEvents();
    return dialog->findChild<QAbstractButton *>(name);
}

TEST(DialogNavigation, AddsBadgesScenesAndMapsOnce)
{
    Scene scene;
    QDialog *dialog = openInsertChart(scene.host);
    const QAbstractButton *map = waitForButton(dialog, "globalOperationNavBtn#Map");
    EXPECT_FALSE(waitForButton(dialog, DynamicChartEntry)->isVisible()) << "it belongs among the scenes";

    // Each map hangs below the one map entry: its second category name is its own text, and its
    // first is the text of that entry. The braces are part of the property names.
    const QList<QAbstractButton *> maps = buttons(dialog, "sliderOperationNavBtn#");
    EXPECT_THAT(properties(maps, "type"), ElementsAre("dschart_china", "dschart_province", "dschart_world"));
    EXPECT_EQ(properties(maps, "{scene_second_cat_name}"), properties(maps, "text"));
    EXPECT_THAT(properties(maps, "{scene_first_cat_name}"), testing::Each(map->text()));
    EXPECT_EQ(map->property("{scene_first_cat_name}").toString(), map->text());

    const QList<QAbstractButton *> scenes = buttons(dialog, "globalSceneNavBtn#");
    EXPECT_EQ(scenes.size(), 5);
    EXPECT_EQ(properties(scenes, "{scene_first_cat_name}"), properties(scenes, "text"));
    EXPECT_THAT(properties(scenes, "navigation"), testing::Each("scene"));
    EXPECT_TRUE(std::ranges::none_of(scenes, [](const QAbstractButton *scene) { return scene->icon().isNull(); }));

    const auto hasBadge = [dialog](const QString &category) {
        auto *entry = dialog->findChild<QWidget *>("globalNavBtn#" + category);
        // Takes a strip 32 wide that starts 40 from the right edge, leaving out 6 at the top and
        // bottom. In an entry 200 wide it covers x from 160 to 191. A copy filled with the strip's
        // corner colour equals it only if nothing is drawn there.
        const QImage end = entry->grab({entry->width() - 40, 6, 32, entry->height() - 12}).toImage();
        QImage blank = end;
        blank.fill(end.pixel(0, 0));
        return end != blank;
    };
    EXPECT_TRUE(waitUntil([&] { return hasBadge("column") && hasBadge("radar"); }));
    // Checked only once the other two have their badges, so a missing one is not simply late.
    EXPECT_FALSE(hasBadge("line"));

    // Picking another type loads a further floor, after which there must still be a single map
    // entry. The spy is set up before the click so that it cannot miss the signal.
    QSignalSpy floors(dialog->findChild<KxChartTypeGalleryView *>(), &KxChartTypeGalleryView::floorLoadFinish);
    pickChartType(dialog, "normal-line");
    ASSERT_TRUE(waitUntil([&] { return !floors.isEmpty(); }));
    drainEvents();
    EXPECT_EQ(buttons(dialog, "globalOperationNavBtn#").size(), 1);
}

TEST(DialogNavigation, SwitchesAndTheEntryPolicyTurnThePiecesOff)
{
    Scene scene("qel", {{"switches/OnlineChartCategoryTag", false},
                        {"switches/TilboOnlineChartTilboHeader", false},
                        {"switches/entry/tilbo/DyMap", false}});
    QDialog *dialog = openInsertChart(scene.host);
    QSignalSpy loaded(dialog->findChild<KxChartTypeGalleryView *>(), &KxChartTypeGalleryView::loadFinish);
    pickChartType(dialog, "normal-line");
    // Nothing announces that an entry will not come, so the test lets a whole gallery load finish
    // first. Only then do zero requests and an empty navigation mean that the pieces are off.
    ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }));
    drainEvents();

    EXPECT_EQ(scene.server.count(ActivityPath), 0);
    EXPECT_EQ(scene.server.count("/proxy/chart/chart/v6/category_icon"), 0);
    EXPECT_THAT(buttons(dialog, "global(Operation|Scene|Other)NavBtn#"), IsEmpty());
}

TEST(DialogNavigation, WithoutScenesTheDynamicChartsGoAmongTheTypes)
{
    Scene scene;
    // With every floor failing, the two rounds reach the same navigation by different ways: in the
    // first the campaign turns scenes off, in the second they are on but cannot be loaded.
    scene.server.script(FloorPath, Reply::status(500));
    for (const bool scenesEnabled : {false, true}) {
        scene.setCampaign({{"enable", scenesEnabled}, {"webchart_enable", true}});
        QDialog *dialog = openInsertChart(scene.host);
        EXPECT_TRUE(waitForButton(dialog, DynamicChartEntry)->isVisible());
        EXPECT_THAT(buttons(dialog, "globalSceneNavBtn#"), IsEmpty());
        // Deleted by hand so that the next round opens a new dialog, built from that round's
        // campaign.
        delete dialog;

        // The server keeps its requests from one round to the next. The round without scenes
        // therefore has to come first, or it would find the other round's request in the list.
        const QList<TestServer::Request> floors = scene.server.requests(FloorPath);
        EXPECT_EQ(std::ranges::any_of(floors, [](const auto &floor) { return floor.body.contains("NRSYYMLCZXTBDK"); }),
                  scenesEnabled);
    }
}

TEST(DialogNavigation, OnlyTheNormalViewOfSlidesOffersDynamicCharts)
{
    Scene scene("vyx");
    scene.setCampaign({{"enable", true}, {"webchart_enable", true}, {"right_icon_name", "Topics"}});
    // The campaign allows dynamic charts, so it is this view that keeps their entry away.
    scene.host.document().setMode({.view = standin::Document::View::SlideSorter});
    QDialog *dialog = openInsertChart(scene.host);
    // The campaign names only the scene tab, so the other one reads Type. Waiting for both tabs
    // also makes sure that the navigation is built before the entry's absence is checked.
    EXPECT_EQ(waitForButton(dialog, "navTab#scene")->text(), "Topics");
    EXPECT_EQ(waitForButton(dialog, "navTab#type")->text(), "Type");
    EXPECT_THAT(buttons(dialog, "globalOtherNavBtn#"), IsEmpty());
}

TEST(DialogNavigation, TheDynamicChartCategoryLeavesForTheHostsGallery)
{
    Scene scene;
    const QPointer dialog = openInsertChart(scene.host);
    // The entry is hidden until the scenes are picked, so it cannot be clicked straight away.
    pickScene(dialog);
    clickNamed(dialog, DynamicChartEntry);
    EXPECT_TRUE(waitUntil([&] { return !dialog; }));

    const auto *proxy = qobject_cast<KProxyCommand *>(scene.host.window()->commands()->command("WebChartGallery"));
    // The caller's name is set on the command behind the proxy. The proxy itself must stay without
    // it.
    EXPECT_EQ(proxy->targetCommand()->property("_Caller_").toString(), "chartwins");
    EXPECT_FALSE(proxy->property("_Caller_").isValid());
    EXPECT_TRUE(scene.host.window()->findChild<QDialog *>("WebChartGalleryDialog")->isVisible());
    // Opening the gallery alone must not change the document.
    EXPECT_EQ(scene.host.document().undoStack().count(), 0);
}

TEST(DialogNavigation, TheSpreadsheetsOtherChartPageAlsoLeadsToDashboards)
{
    TestHost host;
    QDialog dialog(host.window());
    QWidget *page = createOtherChartPage(&dialog);
    page->hide();
    dialog.show();
    const QList<QAbstractButton *> pageButtons = page->findChildren<QAbstractButton *>();
    ASSERT_THAT(properties(pageButtons, "text"), ElementsAre("View Dynamic Chart", "View Data Dashboard"));
    // The assertion above makes sure that index 1 exists and is the dashboard button. click()
    // needs no pointer, so it works although the page is hidden.
    pageButtons[1]->click();
    // This dialog lives on the stack, so it is checked for being hidden rather than destroyed.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.window()->findChild<QWidget *>("taskPane")->isVisible());
    EXPECT_EQ(host.window()->lastPaneRequest().params,
              (QVariantMap{{"entry", "more_dashboard_chart_click"}, {"action", "search:template:数据看板"}}));
}

TEST(DialogNavigation, MapsNeedAParentTitleAndALiveCommand)
{
    TestHost host;
    QDialog *dialog = openInsertChart(host);
    const CategoryMap world{{"dschart_world", {{"title", "World"}, {"parent_title", "Maps"}}}};
    // Neither entry may yield a map: the first has no parent title, and the second has one but is
    // a pie.
    buildMapNavigation(dialog, dialog, {{"dschart_china", {{"title", "China"}}}, {"pie", {{"parent_title", "Pies"}}}});
    // The temporary object dies at the end of this statement, so whatever the function put off
    // until drainEvents finds its command gone. The same map with a live command follows and must
    // be the only one to appear.
    buildMapNavigation(dialog, std::make_unique<QObject>().get(), world);
    buildMapNavigation(dialog, dialog, world);
    drainEvents();
    EXPECT_THAT(properties(buttons(dialog, "globalOperationNavBtn#"), "text"), ElementsAre("Maps"));
    EXPECT_THAT(properties(buttons(dialog, "sliderOperationNavBtn#"), "type"), ElementsAre("dschart_world"));
}

TEST(DialogCommands, OnlyTheSpreadsheetsChecksTheSelection)
{
    TestHost host;
    const auto isValid = [&host](const char *name) {
        KCommand *original = KCommandFactory::createCommand(name, host.window(), host.window()->commands());
        // The question goes to a clone, not to the command from the factory. The cast is
        // unchecked, so the name must be that of a gallery command.
        return static_cast<KxOnlineChartGalleryCommand *>(original->clone(host.window(), original))
            ->isDataSourceValid();
    };
    EXPECT_TRUE(isValid("KxQelChartDlgOnlineChartCommand"));
    // One selection serves both commands: it turns the first one's answer to false and leaves the
    // second one's true.
    host.document().selectCells({20, 50, 1, 1});
    EXPECT_FALSE(isValid("KxQelChartDlgOnlineChartCommand"));
    EXPECT_TRUE(isValid("KxChartDlgOnlineChartCommand"));
}

} // namespace
