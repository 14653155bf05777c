/*
 * Exercises the per-application chart state object against a test host: its column count, its
 * theme switch, what it derives from the selection, and what it answers without companions. A test
 * first builds its TestHost, with a scripted server where configuration matters, then fetches the
 * shared instance and changes the document, account or settings before reading the state back.
 * Some effects arrive through the event loop, so those tests wait or drain events before they
 * check.
 */
#include "companions/iktilbocorelite.h"
#include "dizaver/klitecontentdlg.h"
#include "services/companions/companions.h"
#include "services/document/documentkey.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "servicetest.h"
#include "standin/app/mainwindow.h"
#include "standin/host/core/account.h"
#include "standin/host/document/document.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

using State = KxOnlineChartStyleControll;
using namespace standin;

namespace {

TEST(AppState, TakesItsColumnsFromTheRemoteConfigurationUntilToggled)
{
    TestServer server;
    server.script("/config/v1/remote", TestServer::Reply::data({{"63151", QJsonObject{{"largeview", true}}}}));
    TestHost host({.settings = {{"domains/tilboapiorv", server.url()}}});
    // The host asks for it by itself, before anybody needs it.
    ASSERT_TRUE(waitUntil([&] { return server.count("/config/v1/remote") == 1; }));
    // A counted request does not mean that its reply was handled, so readiness is awaited
    // separately before the columns are read.
    ASSERT_TRUE(waitUntil([] { return tilboCoreLite()->isRemoteConfigReady(); }));

    State *state = State::instance();
    EXPECT_EQ(std::tuple(state->viewColumn(), state->isDefaultViewColumn()), std::tuple(3, true));
    const QSignalSpy changes(state, &State::viewColumnChanged);
    state->toggleViewOption();
    EXPECT_EQ(state->viewColumn(), 4);
    state->toggleViewOption();
    EXPECT_EQ(changes, (QList<QVariantList>{{4}, {3}}));
    // The count went 3, 4, 3 and is back where it began, yet it is no longer the default: toggling
    // settles that, not the number.
    EXPECT_FALSE(state->isDefaultViewColumn());
}

TEST(AppState, IsKeptPerAppSharesTheThemeSwitchAndEndsWithTheApplication)
{
    TestHost host;
    // A QPointer becomes null when its object is deleted, which is how the end of the state is
    // seen below.
    const QPointer spreadsheet = State::instance();
    const QSignalSpy changes(spreadsheet, &State::useDocThemeChanged);
    spreadsheet->setUseDocTheme(true);
    spreadsheet->setUseDocTheme(true);
    spreadsheet->toggleViewOption();
    // Two calls give two signals, although the second sets the value that is already there.
    EXPECT_EQ(changes.size(), 2);

    QCoreApplication::setApplicationName("orv");
    EXPECT_TRUE(State::instance()->isUseDocTheme() && State::instance()->isFourColumnView());

    // After the quit announcement the object is gone and instance() returns null instead of making
    // a new one, so late callers must expect null.
    host.announceQuit();
    EXPECT_FALSE(spreadsheet || State::instance());
}

TEST(AppState, FollowsTheSelection)
{
    TestHost host;
    Document &document = host.document();
    State *state = State::instance();
    const int column = document.insertChart(document.newChart(charts::ClusteredColumn));
    EXPECT_EQ(state->lastChartType(), "Column");
    // For a shape with id 7 a key such as 3_1_7 matches: two numbers first, then the shape's id at
    // the very end.
    EXPECT_TRUE(documentKey(host.window()).contains(QRegExp(QString("^\\d+_\\d+_%1$").arg(column))));
    EXPECT_FALSE(state->isDychartOsrEnabled());

    charts::Chart chart = document.newChart(charts::ClusteredColumn);
    // Only the kind differs from the chart above, so the kind alone switches the flag on and
    // empties the key.
    chart.kind = charts::Kind::Dynamic;
    const int dynamic = document.insertChart(chart);
    drainEvents();
    EXPECT_TRUE(state->isDychartOsrEnabled());
    EXPECT_EQ(documentKey(host.window()), "");

    document.selectShapes({column, dynamic});
    drainEvents();
    EXPECT_EQ(state->lastChartType(), "Dychart");
}

TEST(AppState, OffersDynamicChartsOnlyInASlidesNormalView)
{
    TestHost host({.app = "vyx"});
    State *state = State::instance();
    // Slides have no sheets, so the chart's key names only the document and the shape.
    const int chart = host.document().selectedShape()->id;
    EXPECT_TRUE(documentKey(host.window()).contains(QRegExp(QString("^\\d+_%1$").arg(chart))));
    EXPECT_TRUE(state->isDsOpen(false));
    host.document().setMode({.view = Document::View::SlideSorter});
    // In the slide sorter the argument decides: true still gives true, while false gives false and
    // logs the reason.
    EXPECT_TRUE(state->isDsOpen(true));
    EXPECT_FALSE(state->isDsOpen(false));
    EXPECT_TRUE(host.log().contains("isDsOpen return false because of vyx view not normal"));
}

TEST(AppState, AsksTheChartServiceAboutTheData)
{
    TestHost host;
    State *state = State::instance();
    EXPECT_TRUE(state->isSourceDataRuleMatch("series>=1"));
    EXPECT_FALSE(state->isSourceDataRuleMatch("series>=99"));
    EXPECT_FALSE(state->isHugeData());

    host.document().setCells({0, 0}, Cells(2100, {"1", "2"}));
    // The rectangle is x, y, width, height: 2 columns by 1500 rows pass, while the 2100 rows below
    // exceed the limit of 2000 that the message box names.
    host.document().selectCells({0, 0, 2, 1500});
    EXPECT_FALSE(state->isHugeData()) << "large, but not too large";
    host.document().selectCells({0, 0, 2, 2100});
    EXPECT_TRUE(state->isHugeData());
}

TEST(AppState, GivesNeutralAnswersWithoutCompanions)
{
    TestHost host({.missing = {"ktilbocore", "ktilbocorelite", "ktilbobase", "tilbojsapiservice"}});
    State *state = State::instance();
    state->setUseDocTheme(true);
    EXPECT_EQ(state->viewColumn(), 4);
    // The same rule fails when the service is present; without it a rule counts as met.
    EXPECT_TRUE(state->isSourceDataRuleMatch("series>=99"));
    EXPECT_FALSE(state->isUseDocTheme() || state->isHugeData() || state->ensureUserLogin()
                 || state->isDychartOsrEnabled());
}

TEST(AppState, StartsTheLoginForAStranger)
{
    TestHost host;
    // The call does not wait for the user: it opens the dialog and returns false, so a caller has
    // to ask again after the sign-in.
    EXPECT_FALSE(State::instance()->ensureUserLogin());
    EXPECT_TRUE(host.window()->findChild<QDialog *>("signInDialog"));
    EXPECT_TRUE(host.log().contains(
        R"(sign-in asked for by {"from":"tilbochart","loginSrc":"tilbo_qel_chart19","qrcode":"tilbo"})"));
    host.account()->signIn("ann");
    EXPECT_TRUE(State::instance()->ensureUserLogin());
}

TEST(AppState, TheTooLargeBoxSurvivesTheEndOfItsParent)
{
    TestHost host;
    auto *page = new QWidget(host.window());
    QString title, content;
    // showDataTooLargeDialog blocks in its own event loop, where this timer fires. It copies the
    // texts first, because deleting the page also deletes the box, all while the call is still
    // running.
    QTimer::singleShot(0, [&] {
        const auto *box = page->findChild<KLiteContentDlg *>();
        title = box->title();
        content = box->content();
        delete page;
    });
    host.clearEvents();
    State::instance()->showDataTooLargeDialog(page);
    EXPECT_EQ(title, "Failed to Insert Chart");
    EXPECT_EQ(content, "The selected data is over 2000 rows or 2000 columns, failed to insert chart.");
    EXPECT_EQ(host.events("tilbo_chart_custom_pagedisplay").value(0).fields.value("pagename"), "dychart_max");
}

} // namespace
