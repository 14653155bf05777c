/*
 * Runs the batch that restyles charts of one type across a document, from start to its toast, undo
 * step and logged events. The fixture opens a document with 40 matching charts and starts the
 * shared runner on behalf of an Owner. The runner then works in steps from the event loop, so a
 * test can wait for a few charts and interrupt it there by stopping it, replacing the document,
 * destroying the owner or closing the window. Progress is read from the document itself, by
 * counting charts that have the template's look. The last test covers the transaction class alone.
 */
#include "companions/iktilboprogressbarservice.h"
#include "dizaver/klitetoastwidget.h"
#include "hullkit/ktranspreview.h"
#include "services/batch/ishapeenumnotify.h"
#include "services/batch/kxchartshapeenummgr.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "shell/batch/ktransenum.h"
#include "support/documents.h"
#include "support/testhost.h"
#include "zmo/ikdocument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSequentialAnimationGroup>

using standin::Content;
using standin::Document;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

/// Stands for the page that starts a batch.
class Owner final : public IShapeEnumNotify
{
public:
    explicit Owner(QWidget *widget)
        : m_widget(widget)
    {}
    ~Owner()
    {
        // Set before the runner is told, so that a call to hostWidget while the owner is going
        // away fails the test.
        m_dying = true;
        KxChartShapeEnumMgr::instance()->onOwnerDestroyed(this);
    }

    void notifyBatchApplyResult(bool, const QString &) override { ADD_FAILURE() << "the toast tells the result"; }
    QVariantMap contextInfo(const QString &) override { return {{"first_entry", "pane"}, {"second_entry", "chart"}}; }
    QWidget *hostWidget() override
    {
        EXPECT_FALSE(m_dying);
        return m_widget;
    }

private:
    QWidget *m_widget;
    bool m_dying = false;
};

class Batch : public testing::Test
{
protected:
    // The columns are spread over pages as 23 + 0 + 12 + 5 = 40, with one page that has none. The
    // first page also holds a line chart, which a batch must leave alone.
    explicit Batch(const QString &app = "qel")
        : host({.app = app})
        , original(contentWithColumns(app, {23, 0, 12, 5}))
    {
        document.open(original);
    }

    // With all set to false the batch takes the current page only, which is 23 charts here.
    bool start(bool all = true, bool themeOverride = true)
    {
        return runner->start({"clustered-column", path, "7", themeOverride}, all, owner.get());
    }

    // Compares looks and not types: the template is a stacked column, while the charts it is
    // applied to stay clustered columns.
    int restyled() const
    {
        int count = 0;
        for (const standin::Page &page : document.pages()) {
            for (const standin::Shape &shape : page.shapes)
                count += shape.chart && shape.chart->look == darkTemplate().look;
        }
        return count;
    }
    bool waitForCharts(int count = 1) const
    {
        return waitUntil([&] { return restyled() >= count; });
    }
    bool waitForEnd() const
    {
        return waitUntil([this] { return !runner->isRunning(); });
    }

    QWidget *bar() const
    {
        // Hidden bars are passed over. The result is null when none is visible, so barText and
        // clickStop may be called only while a batch shows its bar.
        for (QWidget *candidate : host.window()->findChildren<QWidget *>("progressBar")) {
            if (candidate->isVisible())
                return candidate;
        }
        return nullptr;
    }
    QString barText() const { return bar()->findChild<QLabel *>("progressText")->text(); }
    void clickStop() const { bar()->findChild<QAbstractButton *>("stopButton")->click(); }
    void pressBarButton(const QString &barId, const QString &action) const
    {
        emit tilboCore()->progressBarService()->sigBarAction(barId, action, {});
    }

    /// Waits for the next toast, and takes it away; notes how long it was to be seen.
    QString toastText(KLiteToastWidget::MessageType type = KLiteToastWidget::MessageType::Success)
    {
        // Owning the toast deletes it on return, so the next call finds a later one. A toast of
        // another type is taken away too, but gives an empty text.
        std::unique_ptr<KLiteToastWidget> toast;
        const auto found = [&] {
            toast.reset(host.window()->findChild<KLiteToastWidget *>());
            return toast != nullptr;
        };
        if (!waitUntil(found))
            return {};
        const auto *life = toast->findChild<QSequentialAnimationGroup *>({}, Qt::FindDirectChildrenOnly);
        toastLife = life ? life->totalDuration() : 0;
        return toast->messageType() == type ? toast->defaultText() : QString();
    }

    // The order matters: the template path needs the host's data folder, and the owner comes after
    // the host so that it is destroyed first and can still reach the runner.
    TestHost host;
    Document &document = host.document();
    const Content original;
    const QString path = writeFile(host.dataDir() + "/template", darkTemplate("stacked-column").toFileContent());
    KxChartShapeEnumMgr *runner = KxChartShapeEnumMgr::instance();
    std::unique_ptr<Owner> owner = std::make_unique<Owner>(host.window());
    int toastLife = 0;
};

class BatchInEachApp : public Batch, public testing::WithParamInterface<const char *>
{
protected:
    BatchInEachApp()
        : Batch(GetParam())
    {}
};

TEST_P(BatchInEachApp, RestylesEveryChartOfTheTypeInOneUndoStep)
{
    ASSERT_TRUE(start());
    // The bar is up as soon as start returns, before the first chart is done.
    EXPECT_EQ(barText(), "Batch beautification in progress, please wait... (0/40)");
    EXPECT_EQ(bar()->property("createOptions").toMap().value("defaultWidth"), 342);
    EXPECT_NEAR(bar()->geometry().center().y(), 0.2 * bar()->parentWidget()->height(), 1) << "a fifth down the view";
    EXPECT_EQ(toastText(), "Successfully beautified 40 charts");
    EXPECT_EQ(toastLife, 100 + 1500 + 200) << "it rises, stays and fades";
    EXPECT_FALSE(bar());
    EXPECT_EQ(restyled(), 40);
    // Shape 1 of the document is the first shape in the content, index 0.
    EXPECT_TRUE(*document.shape(1) == original.pages[0].shapes[0]) << "the line chart";
    EXPECT_EQ(document.selectedShape()->chart->type, standin::charts::ClusteredColumn);

    ASSERT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(document.undoStack().undoText(), "Batch Beautification");
    document.undo();
    EXPECT_TRUE(document.content() == original);

    const auto fields = host.events("tilbo_beautify_display").value(0).fields;
    EXPECT_EQ(fields["button_name"], "apply_all");
    EXPECT_EQ(fields["first_entry"], "pane");
    EXPECT_EQ(fields["second_entry"], "chart");
    EXPECT_EQ(fields["chart_type"], "clustered-column");
    EXPECT_EQ(fields["chart_number"], "40");
    EXPECT_EQ(fields["resource_id"], "7");
    for (const char *id : {"track_id", "entry_id"})
        EXPECT_THAT(fields[id].toStdString(), MatchesRegex("[0-9a-f]{32}")) << id;
    EXPECT_NE(fields["track_id"], fields["entry_id"]);
    // The whole set of names is compared, so a field that is added or lost fails here too.
    EXPECT_THAT(fields.keys(), testing::UnorderedElementsAre("track_id", "entry_id", "first_entry", "second_entry",
                                                             "element_type", "page_name", "module_name", "element_name",
                                                             "button_name", "component", "func_version", "chart_type",
                                                             "chart_number", "resource_id", "resource_type"));
}

TEST_P(BatchInEachApp, StopRestoresEveryChart)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitForCharts());
    // Nothing may run the event loop between this and the stop, or more charts would be done than
    // the number compared with the bar and the event.
    const int done = restyled();
    EXPECT_TRUE(barText().endsWith(QString("(%1/40)").arg(done)));
    const QString barId = bar()->property("barId").toString();
    // A stop for another bar and another action on this bar must both leave the batch running.
    pressBarButton("another bar", "onStopClicked");
    pressBarButton(barId, "onRetryClicked");
    ASSERT_TRUE(runner->isRunning());

    // One app stops through the service's signal, with the action in other letter case; the others
    // click the button.
    if (GetParam() == std::string("qel"))
        pressBarButton(barId, "ONSTOPCLICKED");
    else
        clickStop();
    drainEvents();
    EXPECT_FALSE(runner->isRunning() || bar() || document.canUndo());
    EXPECT_TRUE(document.content() == original);
    const auto click = host.events("tilbo_beautify_click").value(0).fields;
    EXPECT_EQ(click["chart_number_stop"], QString::number(done));
    EXPECT_EQ(click["chart_number"], "40");
    EXPECT_EQ(click["track_id"], host.events("tilbo_beautify_display").value(0).fields["track_id"]);
}

TEST_P(BatchInEachApp, EndsCleanlyWhenTheDocumentIsReplaced)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitForCharts());
    // Opening a document in the middle of a batch takes away the charts it was working on. The
    // batch has to end by itself and leave the newly opened content untouched.
    document.open(original);
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(document.content() == original);
    EXPECT_THAT(host.log().toStdString(), HasSubstr("KTransEnum::endTrans,Batch Beautification Trans exit"));
}

TEST_P(BatchInEachApp, KeepsWhatIsDoneWhenItsOwnerGoes)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitForCharts());
    // The temporary owner is destroyed at the end of this statement and reports itself to the
    // runner. As it did not start the batch, the batch goes on.
    Owner(host.window()).contextInfo("nox");
    ASSERT_TRUE(runner->isRunning()) << "another page went";

    const int done = restyled();
    // Unlike a stop, this keeps the finished charts as one undo step, and the toast splits the 40
    // into done and remaining.
    owner.reset();
    EXPECT_FALSE(runner->isRunning() || bar());
    EXPECT_EQ(
        toastText(),
        QString("Successfully beautified %1 chart(s), remaining %2 chart(s) not beautified").arg(done).arg(40 - done));
    EXPECT_EQ(restyled(), done);
    EXPECT_EQ(document.undoStack().count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Apps, BatchInEachApp, testing::Values("orv", "qel", "vyx"));

TEST_F(Batch, ASecondStartIsRefusedAndTheFirstGoesOn)
{
    // This batch covers the 23 charts of the current page and does not override the theme; both
    // show in the checks at the end.
    ASSERT_TRUE(start(false, false));
    EXPECT_FALSE(start());
    // The refused start has its own toast with zero counts. It is taken first, so that the next
    // call gets the toast of the running batch.
    EXPECT_EQ(toastText(KLiteToastWidget::MessageType::Warning),
              "Successfully beautified 0 chart(s), remaining 0 chart(s) not beautified");
    EXPECT_THAT(host.log().toStdString(), HasSubstr("chart enum fail"));
    EXPECT_EQ(toastText(), "Successfully beautified 23 charts");
    EXPECT_FALSE(document.selectedShape()->overridesTheme) << "it keeps the document's colours";
    const auto display = host.events("tilbo_beautify_display").value(0).fields;
    EXPECT_EQ(std::tuple(display["button_name"], display["chart_number"]), std::tuple("apply_current", "23"));
}

TEST_F(Batch, ADamagedTemplateRestylesNothing)
{
    writeFile(path, "{");
    // The template is not judged at the start, so the batch begins, counts all 40 charts as
    // remaining and leaves no undo step.
    ASSERT_TRUE(start());
    EXPECT_EQ(toastText(), "Successfully beautified 0 chart(s), remaining 40 chart(s) not beautified");
    EXPECT_FALSE(document.canUndo());
}

TEST_F(Batch, TheTimersOfAStoppedBatchDoNotDriveTheNext)
{
    // The first is stopped while its finish is pending, the second while a step is.
    ASSERT_TRUE(start(false));
    // All 23 charts of the page are done here, yet the batch still counts as running until its
    // delayed finish.
    ASSERT_TRUE(waitForCharts(23));
    drainEvents();
    ASSERT_TRUE(runner->isRunning()) << "the full bar stays a moment";
    runner->stop(true);
    ASSERT_TRUE(start());
    runner->stop(true);

    ASSERT_TRUE(start());
    // One turn of the event loop may do one step of at most 10 charts. A timer left over from a
    // stopped batch could add a second step, and the 23 charts of the first batch would exceed the
    // limit if stop(true) had not put them back.
    QCoreApplication::processEvents();
    EXPECT_LE(restyled(), 10) << "one step a turn";
    EXPECT_EQ(toastText(), "Successfully beautified 40 charts");
}

TEST_F(Batch, APreviewInBetweenLosesNoChart)
{
    ASSERT_TRUE(start());
    KTransPreview preview;
    // The preview begins while the batch is under way and ends after it, so closing it with false
    // must not take back the batch's work.
    preview.startPreview("Colours");
    tilboChartService()->applyChartColors(tilboChartService()->currentChart(), document.theme().colors);
    ASSERT_TRUE(waitForEnd());
    preview.endPreview(false);
    EXPECT_EQ(restyled(), 40);
}

TEST_F(Batch, SurvivesItsWindow)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitForCharts());
    host.session().closeWindow();
    ASSERT_TRUE(waitForEnd());
    // Only the document is checked, because bar and toast are looked up in the window that has
    // just been closed.
    EXPECT_EQ(restyled(), 40);
}

TEST_F(Batch, ItsTransactionRollsBackUnlessItIsCommitted)
{
    {
        KTransEnum transaction;
        transaction.startTrans(activeDocument(), "First");
        document.removeShape(1);
        // Starting the second while the first is open ends the first, so the shape removed under
        // it comes back as well. Leaving the block ends the second in the same way.
        transaction.startTrans(activeDocument(), "Second");
        document.removeShape(2);
    }
    EXPECT_TRUE(document.content() == original);
    EXPECT_FALSE(document.inTransaction());

    document.setMode({.readOnly = true});
    // In a read-only document the start fails, and the failure shows in the log.
    KTransEnum().startTrans(activeDocument(), "Third");
    // The log identifies the document by its address in hexadecimal. The cast is needed because a
    // pointer to a base class can differ from the pointer to the whole object.
    const QString documentId = QString::number(quintptr(static_cast<IKCoreObject *>(activeDocument())), 16);
    for (const QString &line :
         {QString("endTrans,First Trans finished"), "startTrans,Second Trans start, document id " + documentId,
          QString("Third Trans failed")})
        EXPECT_THAT(host.log().toStdString(), HasSubstr(line.toStdString()));
}

} // namespace
