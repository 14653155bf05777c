/*
 * Drives the online chart styles from the request for a list to the changed document, and checks
 * how two VARIANT values are compared. The fixture puts a scriptable server in front of the store
 * and a host gallery beside the command. A test calls create() for the drop-down or quick-bar
 * command, then open() for its widget, and clicks with the pointer. Answers arrive through the
 * event loop, so a wait comes between such an action and the check of its outcome, which is read
 * from the model, the server's request log, the host's events or the undo stack.
 */
#include "companions/ktilbopreviewwindow.h"
#include "dizaver/kliteclickablelabel.h"
#include "dizaver/klitetoastwidget.h"
#include "hullkit/kcommands.h"
#include "hullkit/kcommonevent.h"
#include "hullkit/kformatstatictransguard.h"
#include "hullkit/klitepluginloadfailedwidget.h"
#include "hullkit/kquickhelpbutton.h"
#include "hullkit/kquickhelpshadowbutton.h"
#include "hullkit/kxchartstyleqhcommand.h"
#include "services/document/hostaccess.h"
#include "shell/items/kxonlinechartstyleitem.h"
#include "shell/styles/kxonlinechartstyleextendcommand.h"
#include "shell/styles/kxonlinechartstylemodel.h"
#include "shell/styles/kxonlinechartstyleqhcommand.h"
#include "shell/styles/variantequals.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "widgets/gallery/ktilbogalleryview.h"
#include "widgets/gallery/ktilboonlinegalleryview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <cmath>

using testing::ElementsAre;
using LoadState = KTilboOnlineGalleryModel::LoadState;
using Reply = TestServer::Reply;

namespace {

constexpr char TagsPath[] = "/proxy/client/api/v1/ai/content_rule/info";
constexpr char ListPath[] = "/deliver/meta/v1/rec";
constexpr char DownloadPath[] = "/download/v1/resource";

struct Popup : QWidget
{
    Popup() { new QVBoxLayout(this); }
    bool event(QEvent *event) override
    {
        closeRequests += event->type() == KCommonEvent::ClosePopup;
        return QWidget::event(event);
    }
    int closeRequests = 0;
};

/// A style command beside a host gallery of six, with the real store behind a scriptable server.
class Styles : public testing::Test
{
protected:
    Styles()
    {
        server.forwardTo(host.storeUrl());
        // Six is more than the four styles the quick bar has room for, so the tests can tell the
        // styles on show from those in the list. Index 3 has to exist, as tests click it.
        for (int i = 0; i < 6; ++i)
            hostStyles.addElement(new KGalleryModelAbstractItem(&hostStyles));
        local.setDataSource(&hostStyles);
        KCommands *commands = host.window()->commands();
        commands->addCommand("LocalChartStyles", &local);
        commands->addCommand("LocalChartStyles_QuickBar", &local);
        commands->addCommand("QuickBar_ChangeChartStyles", &bar);
    }

    // Replaces the command and takes the new one's model. The new command is built before the
    // assignment destroys the old one, so both exist for a moment. widget and view keep their
    // earlier values until open() runs.
    template<typename Command>
    void create()
    {
        command = std::make_unique<Command>(host.window(), host.window());
        model = command->model();
    }
    // Needs create() first, and a host gallery: without one requestWidget() returns null, and the
    // search below would go through that null pointer. The popup is shown last, with the widget
    // already in its layout.
    void open()
    {
        widget = command->requestWidget(&popup, KCommand::ExtendedWidget);
        popup.layout()->addWidget(widget);
        popup.show();
        view = widget->findChild<KTilboGalleryView *>();
    }
    bool reaches(LoadState state)
    {
        return waitUntil([&] { return model->state() == state; });
    }
    // The count is tested first, so elements 0 and 1 are not asked for while the list is shorter
    // than three. Those are the two styles the tests click.
    bool stylesAreClickable()
    {
        return waitUntil(
            [&] { return model->count() > 2 && model->element(0)->isClickable() && model->element(1)->isClickable(); });
    }
    void openDropDown()
    {
        create<KxOnlineChartStyleExtendCommand>();
        open();
        ASSERT_TRUE(stylesAreClickable());
    }

    void click(int index) { clickPointer(view, view->element(index)->geometry().center()); }
    /// The steps of the clicks so far, each as "act" or "act: why it failed".
    QStringList steps() const
    {
        QStringList steps;
        for (const TestHost::Event &event : host.events("tilbo_beautify_click")) {
            if (!event.fields.contains("act"))
                continue;
            // Code "1" counts as success. With another code and the reason "withdrawn", the act
            // "download" becomes "download: withdrawn".
            const bool ok = event.fields["error_code"] == "1";
            steps << event.fields["act"] + (ok ? "" : ": " + event.fields["error_reason"]);
        }
        return steps;
    }
    bool stepsReach(int count)
    {
        return waitUntil([&] { return steps().size() >= count; });
    }
    // Counts events whose nox field contains noxPart. Callers pass the page as well, because
    // "resource_list.resource" alone is also part of "default_resource_list.resource", whereas
    // "dropdown_page.resource_list.resource" does not match the host's styles.
    int eventCount(const QString &name, const QString &noxPart) const
    {
        return int(std::ranges::count_if(host.events(name),
                                         [&](const auto &event) { return event.fields["nox"].contains(noxPart); }));
    }
    standin::Shape chart() const { return *document.shape(chartId); }

    // The order of the members matters. host takes server.url() in its settings, document and
    // chartId come from host, and bar takes local. Destruction runs backwards, so popup and the
    // widgets still in it go before the command that made them.
    TestServer server;
    TestHost host{{.user = "ann", .store = true, .settings = {{"domains/tilboapiorv", server.url()}}}};
    standin::Document &document = host.document();
    const int chartId = document.selectedShape()->id;
    KGalleryAbstractModel hostStyles;
    KGalleryCommand local{host.window(), nullptr};
    KxChartStyleQhCommand bar{host.window(), &local, nullptr};
    std::unique_ptr<KxOnlineChartStyleCommand> command;
    Popup popup;
    KxOnlineChartStyleModel *model = nullptr;
    QWidget *widget = nullptr;
    KTilboGalleryView *view = nullptr;
};

// Sets the type tag and one union member, chosen by a member pointer. type_identity_t keeps value
// out of template deduction, so Value is settled by the member alone and the argument converts to
// it.
template<typename Value>
VARIANT variant(VARTYPE type, Value VARIANT::*member, std::type_identity_t<Value> value)
{
    VARIANT result;
    result.vt = type;
    result.*member = value;
    return result;
}

} // namespace

TEST(VariantEquals, ComparesEachTypeAtItsOwnWidth)
{
    const auto integer = [](VARTYPE type, std::int64_t bits) { return variant(type, &VARIANT::llVal, bits); };
    const auto real = [](VARTYPE type, double value) { return variant(type, &VARIANT::dblVal, value); };
    // The ScopedBstr objects own the strings while the variants hold raw pointers, so they must
    // outlive the table. abc and same are separate objects with equal text, which checks that the
    // text is compared and not the pointer.
    const os::ScopedBstr abc(u"abc"), same(u"abc"), abd(u"abd");
    const auto text = [](const os::ScopedBstr &value) { return variant(VT_BSTR, &VARIANT::bstrVal, value.get()); };
    // The first bit above the low 32. High + 5 read as VT_I4 is 5 again and equals 5, while as
    // VT_I8 it is 4294967301 and differs. Likewise 0x10005 cut to the 16 bits of VT_I2 is 5.
    constexpr std::int64_t High = std::int64_t(1) << 32;

    // Some rows go beyond width. VT_NULL carries no value, so 1 and 2 are equal; VT_INT is
    // expected to be unequal even for the same number; NaN differs from itself. Dates have a
    // tolerance: 1e-13 and -1e-13 are 2e-13 apart and equal, while 1e-13 and 1e-3 are not.
    const struct
    {
        VARIANT a;
        VARIANT b;
        bool equal;
    } cases[] = {
        {integer(VT_I4, 5), integer(VT_I4, High + 5), true},
        {integer(VT_I4, 5), integer(VT_UI4, 5), false},
        {integer(VT_I2, 5), integer(VT_I2, 0x10005), true},
        {integer(VT_I8, 5), integer(VT_I8, High + 5), false},
        {integer(VT_UNKNOWN, 8), integer(VT_UNKNOWN, High + 8), false},
        {integer(VT_DISPATCH, 8), integer(VT_DISPATCH, High + 8), false},
        {integer(VT_PTR, 8), integer(VT_PTR, High + 8), false},
        {integer(VT_PTR, High), integer(VT_PTR, High), true},
        {integer(VT_NULL, 1), integer(VT_NULL, 2), true},
        {integer(VT_INT, 1), integer(VT_INT, 1), false},
        {real(VT_R8, NAN), real(VT_R8, NAN), false},
        {real(VT_DATE, 1e-13), real(VT_DATE, -1e-13), true},
        {real(VT_DATE, 1e-13), real(VT_DATE, 1e-3), false},
        {text(abc), text(same), true},
        {text(abc), text(abd), false},
    };
    for (const auto &row : cases)
        EXPECT_EQ(variantEquals(row.a, row.b), row.equal) << "row " << &row - cases;
}

TEST_F(Styles, EnabledOnlyForOneEditableChart)
{
    create<KxOnlineChartStyleCommand>();
    const auto enabled = [&] {
        command->update();
        return command->isEnabled();
    };
    EXPECT_TRUE(enabled());
    document.setMode({.readOnly = true});
    EXPECT_FALSE(enabled());
    document.setMode({.compatibility = true});
    EXPECT_FALSE(enabled());
    document.setMode({});

    const int textBox = document.insertShape({});
    EXPECT_FALSE(enabled());
    document.selectShapes({chartId, textBox});
    EXPECT_FALSE(enabled());
    document.selectShapes({chartId});
    EXPECT_TRUE(enabled());
}

TEST_F(Styles, TheDropDownAsksForNineStylesOfTheChartsTagsAndReportsTheVisit)
{
    openDropDown();
    EXPECT_THAT(server.requests(TagsPath).last().url.query().toStdString(),
                testing::HasSubstr("sub_type=clustered-column"));
    const QJsonObject request = server.requests(ListPath).last().json();
    EXPECT_EQ(request["position"], "OVER_RECOM_CHART_PULL");
    EXPECT_EQ(request["limit"], 9);
    EXPECT_TRUE(request["mix_22_tag_ids"][0][0].isDouble());
    const QString firstId = widget->property("chartRecommendId").toString();
    EXPECT_EQ(request["recommend_id"], firstId);

    // At the host's first window size the area is 137 high and scrolls the nine styles, three to a
    // row. After the resize to 1280 by 960 below it is 258 high and keeps a right margin.
    auto *area = widget->findChild<QScrollArea *>();
    EXPECT_EQ(area->height(), 137);
    EXPECT_EQ(widget->layout()->contentsMargins().right(), 0) << "the scroll bar takes the margin's place";
    EXPECT_LT(view->element(2)->geometry().right(), area->viewport()->width()) << "three columns are on show";

    EXPECT_EQ(eventCount("tilbo_beautify_display", "dropdown_page.0.0[page]"), 1);
    EXPECT_EQ(eventCount("tilbo_beautify_display", "dropdown_page.default_resource_list.0[module]"), 1);
    EXPECT_EQ(eventCount("tilbo_beautify_display", "dropdown_page.default_resource_list.resource"), 6);
    EXPECT_EQ(eventCount("tilbo_beautify_display", "dropdown_page.resource_list.resource"), 9);
    EXPECT_EQ(host.events("tilbo_beautify_display").last().fields["recommend_id"], firstId);
    hostStyles.clickIndex(3);
    EXPECT_EQ(eventCount("tilbo_beautify_click", "dropdown_page.default_resource_list.resource[resource](3)"), 1);

    // A second visit with the same command and model, its widget made anew after the resize. The
    // count of 9 shows that the list is not added to the one from the first visit, which would
    // make 18.
    delete widget;
    host.window()->resize(1280, 960);
    open();
    ASSERT_TRUE(stylesAreClickable());
    EXPECT_EQ(model->count(), 9);
    EXPECT_NE(widget->property("chartRecommendId"), firstId);
    EXPECT_EQ(widget->findChild<QScrollArea *>()->height(), 258);
    EXPECT_GT(widget->layout()->contentsMargins().right(), 0);

    auto *more = widget->findChild<KLiteClickableLabel *>();
    clickPointer(more, more->rect().center());
    EXPECT_EQ(popup.closeRequests, 1);
    EXPECT_EQ(eventCount("tilbo_beautify_click", "dropdown_page.resource_list.more[button]"), 1);
}

TEST_F(Styles, HoveringPreviewsAndLeavesTheChartAlone)
{
    openDropDown();
    const standin::Shape before = chart();
    movePointer(view, view->element(1)->geometry().center());
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    const auto preview =
        std::ranges::find_if(children, [](QWidget *w) { return dynamic_cast<KTilboPreviewWindow *>(w); });
    ASSERT_NE(preview, children.end());
    EXPECT_TRUE((*preview)->isVisible());
    QStringList texts;
    for (const QLabel *label : (*preview)->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_THAT(texts, testing::Contains(model->styleItem(1)->recommendInfo().name));
    EXPECT_THAT(texts, testing::Contains(model->styleItem(1)->recommendInfo().id)) << "the id beside the name";
    EXPECT_EQ(chart(), before);

    movePointer(widget, {2, 2});
    EXPECT_FALSE((*preview)->isVisible());
}

TEST_F(Styles, AClickRestylesTheChartInOneUndoStep)
{
    // A chart that wore a template's own colours wears the document's once restyled.
    document.editShape(chartId, [](standin::Shape &shape) { shape.overridesTheme = true; });
    // Counted after the edit above, which may leave an undo step of its own. Undo entries are
    // numbered from zero, so the new step is found at index earlierSteps.
    const int earlierSteps = document.undoStack().count();
    openDropDown();
    const standin::Shape before = chart();
    // Holding the answer keeps the style loading during both clicks, so the second click must be
    // absorbed: one download, one use. The request has to have reached the server before
    // release().
    server.script(DownloadPath, Reply::forward().held());
    click(1);
    click(1);
    ASSERT_TRUE(waitUntil([&] { return server.count(DownloadPath) == 1; }));
    server.release();
    server.unscript(DownloadPath);
    ASSERT_TRUE(stepsReach(2));
    EXPECT_THAT(steps(), ElementsAre("download", "use"));
    EXPECT_EQ(host.events("tilbo_beautify_click").last().fields["recommend_id"],
              widget->property("chartRecommendId").toString());
    EXPECT_EQ(server.count(DownloadPath), 1);
    EXPECT_EQ(popup.closeRequests, 1);

    const KRecommendInfo &record = model->styleItem(1)->recommendInfo();
    EXPECT_NE(chart().chart->look, before.chart->look);
    EXPECT_EQ(chart().chart->style, before.chart->style);
    EXPECT_EQ(chart().onlineStylePath, record.localPath);
    EXPECT_FALSE(chart().overridesTheme);
    EXPECT_THAT(document.usedResources()[8], ElementsAre(record.id));
    // currentIndex() follows the chart after update(): 1 once the style is applied, -1 after undo
    // and 1 again after redo.
    command->update();
    EXPECT_EQ(model->currentIndex(), 1);
    click(1);
    EXPECT_FALSE(model->styleItem(1)->isLoading()) << "the chart has this style already";

    ASSERT_EQ(document.undoStack().count(), earlierSteps + 1);
    EXPECT_EQ(document.undoStack().text(earlierSteps), "Change Chart Style");
    document.undo();
    EXPECT_EQ(chart(), before);
    command->update();
    EXPECT_EQ(model->currentIndex(), -1);
    document.redo();
    command->update();
    EXPECT_EQ(model->currentIndex(), 1) << "the chart's own style is marked again";
    document.undo();
    command->update();

    click(1);
    EXPECT_TRUE(waitUntil([&] { return chart().onlineStylePath == record.localPath; }));
}

TEST_F(Styles, JoinsTheHostsOpenFormatTransaction)
{
    openDropDown();
    // While the host's transaction is open the style change joins it, so the undo stack stays
    // empty. end(true) then leaves a step named after the style change, not "Format".
    KFormatStaticTransGuard::instance()->start(coreApplication(), "Format");
    click(0);
    ASSERT_TRUE(stepsReach(2));
    EXPECT_EQ(document.undoStack().count(), 0);
    KFormatStaticTransGuard::instance()->end(true);
    EXPECT_EQ(document.undoStack().text(0), "Change Chart Style");
}

TEST_F(Styles, OnlyTheLatestClickApplies)
{
    openDropDown();
    server.script(DownloadPath, Reply::forward().held());
    for (const int index : {1, 0, 1})
        click(index);
    EXPECT_FALSE(model->styleItem(0)->isLoading());
    EXPECT_TRUE(model->styleItem(1)->isLoading());

    // Later downloads go straight through, but those already held still need release(). It is
    // repeated at each poll because a download may reach the server after an earlier release().
    server.unscript(DownloadPath);
    ASSERT_TRUE(waitUntil([&] {
        server.release();
        return steps().size() >= 2;
    }));
    click(0);
    ASSERT_TRUE(waitUntil([&] { return model->currentIndex() == 0; }));
    // Three quick clicks make one undo step and the click afterwards a second one. The superseded
    // clicks leave no entry among the steps either.
    EXPECT_EQ(document.undoStack().count(), 2);
    EXPECT_THAT(steps(), ElementsAre("download", "use", "download", "use"));
}

TEST_F(Styles, NothingIsDownloadedWithoutAUserOrAChart)
{
    openDropDown();
    document.selectShapes({});
    click(0);
    // The selection is still empty here, yet the step reads "login: no login", so the user is
    // checked before the chart.
    host.account()->signOut();
    click(0);
    EXPECT_THAT(steps(), ElementsAre("download: no selected chart", "login: no login"));
    EXPECT_FALSE(model->styleItem(0)->isLoading());
}

TEST_F(Styles, AFailedDownloadSaysSoAndCanBeTriedAgain)
{
    openDropDown();
    // The request itself succeeds and the body reports the error. Its msg becomes the reason in
    // the step, while the toast shows a general text.
    server.script(DownloadPath, Reply::ok(R"({"result": "error", "msg": "withdrawn"})"));
    click(0);
    ASSERT_TRUE(stepsReach(1));
    EXPECT_THAT(steps(), ElementsAre("download: withdrawn"));
    EXPECT_FALSE(model->styleItem(0)->isLoading());
    EXPECT_EQ(popup.closeRequests, 1);
    const QWidgetList widgets = QApplication::allWidgets();
    const auto toast = std::ranges::find_if(widgets, [](QWidget *candidate) {
        return qobject_cast<KLiteToastWidget *>(candidate) && candidate->isVisible();
    });
    ASSERT_NE(toast, widgets.end());
    QStringList texts;
    for (const QLabel *label : (*toast)->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_THAT(texts, testing::Contains("download failed, please try again"));

    server.unscript(DownloadPath);
    click(0);
    ASSERT_TRUE(stepsReach(3));
    EXPECT_EQ(steps().last(), "use");
}

TEST_F(Styles, AFailedApplyChangesNothingAndCanBeTriedAgain)
{
    openDropDown();
    const standin::Shape before = chart();
    server.script("/damaged", Reply::ok("not a template"));
    // The download answer points to a file that is no template, so the download step succeeds and
    // the use step fails. Unlike a failed download, this leaves the popup open.
    server.script(DownloadPath, Reply::data({{"url", server.url("/damaged")}}));
    click(0);
    ASSERT_TRUE(stepsReach(2));
    EXPECT_EQ(chart(), before);

    server.unscript(DownloadPath);
    click(0);
    // The selection is taken away after the click and before the answer is applied, so the chart
    // has to be looked up again at that point: "download" succeeds and "use" reports no selected
    // chart.
    document.selectShapes({});
    ASSERT_TRUE(stepsReach(4));
    EXPECT_EQ(popup.closeRequests, 0);
    EXPECT_EQ(document.undoStack().count(), 0);

    document.selectShapes({chartId});
    click(0);
    ASSERT_TRUE(stepsReach(6));
    EXPECT_THAT(steps(),
                ElementsAre("download", "use: apply failed", "download", "use: no selected chart", "download", "use"));
}

TEST_F(Styles, AnAnswerForACommandThatIsGoneDoesNothing)
{
    openDropDown();
    click(0);
    // The command goes away right after the click, with no wait for the download. Had its answer
    // still been applied, the undo stack would hold two steps instead of the one from click(1).
    command.reset();
    openDropDown();
    click(1);
    ASSERT_TRUE(stepsReach(2));
    EXPECT_EQ(document.undoStack().count(), 1);
}

TEST_F(Styles, AFailedListCanBeRetriedAndAChartWithoutTagsHasNone)
{
    document.applyPreset(chartId, standin::charts::DefaultStyle, standin::charts::chartTypeCode("normal-pie"));
    server.script(TagsPath, Reply::status(500));
    create<KxOnlineChartStyleExtendCommand>();
    open();
    ASSERT_TRUE(reaches(LoadState::Failed));
    drainEvents();

    // An answer without tags ends in Empty, not in Failed, and no online style is reported as
    // displayed.
    server.script(TagsPath, Reply::data({{"config_tag", QJsonArray()}}));
    for (auto *retry : widget->findChildren<QAbstractButton *>("retry")) {
        if (retry->isVisible())
            clickPointer(retry, retry->rect().center());
    }
    ASSERT_TRUE(reaches(LoadState::Empty));
    EXPECT_EQ(eventCount("tilbo_beautify_display", "dropdown_page.resource_list.resource"), 0);
}

TEST_F(Styles, ARetriedListKeepsItsRecommendId)
{
    server.script(ListPath, Reply::status(500));
    create<KxOnlineChartStyleExtendCommand>();
    open();
    ASSERT_TRUE(reaches(LoadState::Failed));
    drainEvents();

    server.unscript(ListPath);
    for (auto *retry : widget->findChildren<QAbstractButton *>("retry")) {
        if (retry->isVisible())
            clickPointer(retry, retry->rect().center());
    }
    ASSERT_TRUE(reaches(LoadState::Loaded));
    // The two requests are the failed one and the retry. Both belong to one visit, so the id must
    // match, whereas a newly opened widget gets a new id.
    const QList<TestServer::Request> lists = server.requests(ListPath);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[1].json()["recommend_id"], lists[0].json()["recommend_id"]);
}

TEST_F(Styles, AStalledListEndsOnTheTimeoutPage)
{
    standin::Environment::setSetting("common/minimumTimeout", 0);
    server.script(TagsPath, Reply::stall());
    create<KxOnlineChartStyleExtendCommand>();
    open();
    EXPECT_TRUE(reaches(LoadState::TimedOut));
}

TEST_F(Styles, AChartChangeAbandonsTheRequestUnderWay)
{
    server.script(ListPath, Reply::forward().held());
    create<KxOnlineChartStyleQhCommand>();
    open();
    ASSERT_TRUE(waitUntil([&] { return server.count(ListPath) == 1; }));

    document.applyPreset(chartId, standin::charts::DefaultStyle, standin::charts::chartTypeCode("normal-pie"));
    // The signal is raised by hand to tell the command of the change. The first list request is
    // still held, so release() lets both answers go; four pie styles show that the outdated one
    // was dropped and not added.
    emit local.chartChanged();
    ASSERT_TRUE(waitUntil([&] { return server.count(ListPath) == 2; }));
    server.release();
    ASSERT_TRUE(stylesAreClickable());
    ASSERT_EQ(model->count(), 4);
    EXPECT_EQ(model->styleItem(0)->recommendInfo().chartType, "normal-pie");
}

TEST_F(Styles, TheQuickBarShowsItsListEvenWhenAnUpdateFetchedOneBefore)
{
    server.script(ListPath, Reply::forward().held());
    create<KxOnlineChartStyleQhCommand>();
    EXPECT_EQ(model->property("chartRequestItemNum"), 4) << "as many as the bar shows, before there is a bar";
    // A list longer than the bar, as another widget might have fetched it.
    model->setProperty("chartRequestItemNum", 6);
    command->update();
    ASSERT_TRUE(waitUntil([&] { return server.count(ListPath) == 1; }));
    EXPECT_EQ(server.requests(ListPath).last().json()["limit"], 6);
    EXPECT_EQ(server.requests(ListPath).last().json()["position"], "OVER_RECOM_CHART_FLOAT");

    open();
    EXPECT_FALSE(view->isVisible()) << "the list is still on its way";
    server.release();
    ASSERT_TRUE(stylesAreClickable());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(eventCount("tilbo_beautify_display", "basicfloat_page.resource_list.resource"), 4);
    EXPECT_EQ(eventCount("tilbo_beautify_display", "basicfloat_page.default_resource_list.resource"), 4)
        << "of the host's six styles, the four on show";

    // A QPointer turns null when its object is deleted, so it tells whether the list was rebuilt.
    // Together with the unchanged request counts it shows that a new bar reuses the loaded
    // elements.
    const QPointer first = model->element(0);
    popup.hide();
    delete widget;
    open();
    EXPECT_TRUE(view->isVisible()) << "a new bar shows the list that is there";
    EXPECT_TRUE(first);
    EXPECT_EQ(server.count(TagsPath), 1);
    EXPECT_EQ(server.count(ListPath), 1);

    const QVariant firstVisit = widget->property("track_id");
    popup.hide();
    // Hiding and showing the same widget starts a new visit: track_id changes while the list
    // stays.
    command->update();
    popup.show();
    EXPECT_TRUE(first) << "the same document keeps its list";
    EXPECT_NE(widget->property("track_id"), firstVisit);

    host.clearEvents();
    hostStyles.clickIndex(3);
    EXPECT_EQ(eventCount("tilbo_beautify_click", "basicfloat_page.default_resource_list.resource[resource](3)"), 1);
    // The events were cleared above, so this counts the host styles that newly come into view: six
    // less the four reported before is two.
    emit bar.sigClickedCheckMore();
    EXPECT_EQ(eventCount("tilbo_beautify_display", "basicfloat_page.default_resource_list.resource"), 2);
}

TEST_F(Styles, ANewQuickBarOpensOnTheFailureOfTheListBefore)
{
    standin::Environment::setSetting("common/minimumTimeout", 0);
    const struct
    {
        Reply reply;
        LoadState state;
        QString text;
    } rows[] = {
        {Reply::status(500), LoadState::Failed, "Network exception, page loading failed."},
        {Reply::stall(), LoadState::TimedOut, "Network exception, page loading timeout."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        server.script(TagsPath, row.reply);
        create<KxOnlineChartStyleQhCommand>();
        command->update();
        ASSERT_TRUE(reaches(row.state));

        popup.hide();
        delete widget;
        open();
        const QList<KLitePluginLoadFailedWidget *> pages = widget->findChildren<KLitePluginLoadFailedWidget *>();
        const auto shown = std::ranges::find_if(pages, &QWidget::isVisible);
        ASSERT_NE(shown, pages.end());
        EXPECT_EQ((*shown)->text(), row.text);
        // update() asks once per round and open() must not ask again: row 0 expects 1 request in
        // total and row 1 expects 2.
        EXPECT_EQ(server.count(TagsPath), &row - rows + 1) << "showing the bar does not ask again";
    }
}

TEST_F(Styles, TheQuickBarsMoreLinkClosesItsDropDown)
{
    create<KxOnlineChartStyleQhCommand>();
    // The entry button makes the widget through this callback, which also stores it in widget for
    // the checks. open() is not used, so view stays null in this test.
    KQuickHelpShadowButton entry(
        [this](QWidget *parent) { return widget = command->requestWidget(parent, KCommand::ExtendedWidget); });
    entry.show();
    entry.button()->click();
    ASSERT_TRUE(widget && widget->isVisible());
    EXPECT_EQ(widget->findChild<KTilboOnlineGalleryView *>()->height(), 170) << "room for a row of four";

    auto *more = widget->findChild<KLiteClickableLabel *>();
    clickPointer(more, more->rect().center());
    EXPECT_TRUE(waitUntil([&] { return !widget->isVisible(); }));
    EXPECT_EQ(eventCount("tilbo_beautify_click", "basicfloat_page.resource_list.more[button]"), 1);
}

TEST_F(Styles, NoWidgetWithoutTheHostsGallery)
{
    local.setDataSource(nullptr);
    create<KxOnlineChartStyleExtendCommand>();
    EXPECT_FALSE(command->requestWidget(&popup, KCommand::ExtendedWidget));
    create<KxOnlineChartStyleQhCommand>();
    EXPECT_FALSE(command->requestWidget(&popup, KCommand::ExtendedWidget));
    EXPECT_TRUE(model->isDirty());
}
