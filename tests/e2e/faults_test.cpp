/*
 * Breaks one thing at a time on each road by which a template reaches the document, and checks
 * that the document, the cache and the host come to no harm. Each row of Cases names a road, a
 * stage, a fault, the expected undo steps and the text shown to the user. The fixture opens a
 * document, lays the fault and travels the road, either to its end or until an interruption
 * strikes at the stage. It then compares the document with the snapshot in `before`, tries the
 * road again without the fault where that is possible, and unloads the add-in.
 */
#include "e2e/cachecheck.h"
#include "e2e/roads.h"
#include "os/module.h"
#include "standin/host/core/environment.h"
#include "standin/host/document/document.h"
#include "support/documents.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBuffer>
#include <QDir>

using testing::IsEmpty;
using enum Road::Kind;

namespace {

/// Where on the road the fault strikes.
enum Stage {
    // The fault is in place before the road opens, and no request is tied to it.
    Start,
    List,     ///< The request for the templates.
    Pictures, ///< The requests for their thumbnails.
    SignIn,   ///< The sign-in dialog, for a user who has not signed in.
    Box,      ///< The modal box that objects to the selected data.
    Address,  ///< The request for the template's address and digest.
    File,     ///< The request for the template itself.
    Midway,   ///< Between two steps of a batch.
    Finish,   ///< The pause after a batch's last step.
};

// The order matters: everything from Closed on is an interruption that strikes while the road
// waits, and DoNoHarm tells them apart with `>= Closed`. A fault that is laid beforehand belongs
// above Closed.
enum Fault {
    // Companions that are not installed.
    NoBase,
    NoCore,
    NoLiteCore,
    NoDownloader,
    NoApplier,
    NoApplierOrMonitor, ///< The monitor hears only of the applier's failures.
    NoChartService,
    // What the store does.
    Refusal,
    Stall,
    CutBody,
    Garbage,
    WrongDigest,
    // A file stands where the folder should be, which stops even a user whom permissions do not.
    NoTemplateFolder,
    NoCacheAtAll,
    // What happens while the road waits.
    Closed,
    DocumentClosed,
    Quit,
};

// Counts undo steps: none for Unchanged, exactly one for OneStep, even when a batch restyles 25
// charts.
enum Outcome { Unchanged, OneStep };

struct Case
{
    const char *name;
    Road::Kind road;
    Stage stage;
    Fault fault;
    Outcome outcome;
    /// Empty where the user is told nothing.
    const char *told;
};

/// Keeps requests from timing out on a busy machine, so it is lowered only for one that is meant to.
constexpr char MinimumTimeout[] = "common/minimumTimeout";
// Serves both the plain thumbnails of ordinary cases and the fault at the Pictures stage, so the
// two scripts replace each other.
constexpr char PicturePaths[] = "/pictures/*";

constexpr char Silence[] = "";
constexpr char ListFailed[] = "Network exception, page loading failed.";
constexpr char ListTimedOut[] = "Network exception, page loading timeout.";
constexpr char DownloadFailed[] = "Download failed";
constexpr char ApplyFailed[] = "Could not apply the template";
constexpr char StyleFailed[] = "download failed, please try again";
constexpr char PageListFailed[] = "The store cannot be reached.";
constexpr char PageDownloadFailed[] = "The download failed.";
constexpr char PageApplyFailed[] = "The template could not be applied.";
// The 25 here and in the next text is ChartCount written out, so the three change together.
constexpr char NoneRestyled[] = "Successfully beautified 0 chart(s), remaining 25 chart(s) not beautified";
constexpr char AllRestyled[] = "Successfully beautified 25 charts";

/// More than a batch restyles in two steps.
constexpr int ChartCount = 25;
// Serves as the height of the sheet and of the selection at the Box stage.
constexpr int TooManyRows = 2100;

// Builds the name from the arguments as written, such as "Dialog_List_NoBase". It ends up in the
// test's name, where googletest wants it unique and made of letters, digits and underscores, so a
// road, stage and fault can be combined only once.
#define CASE(road, stage, fault, outcome, told)                                                                        \
    Case                                                                                                               \
    {                                                                                                                  \
#road "_" #stage "_" #fault, road, stage, fault, outcome, told                                                 \
    }

// A road is left out where it does not use the companion, or would run the same code as a row that is here.
constexpr Case Cases[] = {
    CASE(Dialog, List, NoBase, Unchanged, Silence),
    CASE(Dialog, List, NoCore, Unchanged, Silence),
    CASE(Dialog, Start, NoLiteCore, Unchanged, Silence),
    CASE(Dialog, Start, NoDownloader, Unchanged, Silence),
    CASE(Dialog, Start, NoApplier, Unchanged, ApplyFailed),
    CASE(Dialog, Start, NoApplierOrMonitor, Unchanged, ApplyFailed),
    CASE(Dialog, Start, NoChartService, OneStep, Silence),
    CASE(Dialog, List, CutBody, Unchanged, ListFailed),
    CASE(Dialog, List, Garbage, Unchanged, ListFailed),
    CASE(Dialog, Pictures, Garbage, Unchanged, Silence),
    CASE(Dialog, Address, Refusal, Unchanged, DownloadFailed),
    CASE(Dialog, Address, Stall, Unchanged, DownloadFailed),
    CASE(Dialog, Address, Garbage, Unchanged, DownloadFailed),
    CASE(Dialog, File, CutBody, Unchanged, DownloadFailed),
    CASE(Dialog, File, WrongDigest, Unchanged, DownloadFailed),
    CASE(Dialog, Start, NoTemplateFolder, Unchanged, DownloadFailed),
    CASE(Dialog, Pictures, NoCacheAtAll, Unchanged, Silence),
    CASE(Dialog, List, Closed, Unchanged, Silence),
    CASE(Dialog, SignIn, Closed, Unchanged, Silence),
    CASE(Dialog, Box, Closed, Unchanged, Silence),
    CASE(Dialog, File, Closed, Unchanged, Silence),
    CASE(Dialog, List, DocumentClosed, Unchanged, Silence),
    CASE(Dialog, File, DocumentClosed, Unchanged, ApplyFailed),
    CASE(Dialog, List, Quit, Unchanged, Silence),
    CASE(Dialog, Pictures, Quit, Unchanged, Silence),
    CASE(Dialog, SignIn, Quit, Unchanged, Silence),
    CASE(Dialog, Box, Quit, Unchanged, Silence),
    CASE(Dialog, File, Quit, Unchanged, Silence),

    CASE(Style, List, NoBase, Unchanged, Silence),
    CASE(Style, List, NoCore, Unchanged, "No templates here yet"),
    CASE(Style, Start, NoLiteCore, Unchanged, Silence),
    CASE(Style, Pictures, NoDownloader, Unchanged, Silence),
    CASE(Style, List, Refusal, Unchanged, ListFailed),
    CASE(Style, List, Stall, Unchanged, ListTimedOut),
    CASE(Style, List, Garbage, Unchanged, ListFailed),
    CASE(Style, Pictures, Garbage, Unchanged, Silence),
    CASE(Style, Address, Refusal, Unchanged, StyleFailed),
    CASE(Style, File, CutBody, Unchanged, StyleFailed),
    CASE(Style, File, WrongDigest, Unchanged, StyleFailed),
    CASE(Style, Start, NoTemplateFolder, Unchanged, StyleFailed),
    CASE(Style, List, Closed, Unchanged, Silence),
    CASE(Style, File, Closed, OneStep, Silence),
    CASE(Style, List, DocumentClosed, Unchanged, Silence),
    CASE(Style, File, DocumentClosed, Unchanged, Silence),
    CASE(Style, List, Quit, Unchanged, Silence),
    CASE(Style, Pictures, Quit, Unchanged, Silence),
    CASE(Style, File, Quit, Unchanged, Silence),

    CASE(Page, List, NoBase, Unchanged, "getTilboNetWork failed"),
    CASE(Page, Start, NoCore, Unchanged, "cannot get tilbocore"),
    CASE(Page, Start, NoLiteCore, Unchanged, Silence),
    CASE(Page, Start, NoDownloader, Unchanged, PageDownloadFailed),
    CASE(Page, Start, NoApplier, Unchanged, PageApplyFailed),
    CASE(Page, List, Refusal, Unchanged, PageListFailed),
    CASE(Page, List, Garbage, Unchanged, PageListFailed),
    CASE(Page, File, Refusal, Unchanged, PageDownloadFailed),
    CASE(Page, File, Stall, Unchanged, PageDownloadFailed),
    CASE(Page, File, WrongDigest, Unchanged, PageDownloadFailed),
    CASE(Page, Start, NoTemplateFolder, Unchanged, PageDownloadFailed),
    CASE(Page, List, Closed, Unchanged, Silence),
    CASE(Page, File, Closed, Unchanged, Silence),
    CASE(Page, File, DocumentClosed, Unchanged, Silence),
    CASE(Page, List, Quit, Unchanged, Silence),
    CASE(Page, Box, Quit, Unchanged, Silence),
    CASE(Page, File, Quit, Unchanged, Silence),

    CASE(Batch, List, NoCore, Unchanged, Silence),
    CASE(Batch, Start, NoDownloader, Unchanged, PageDownloadFailed),
    CASE(Batch, Start, NoApplier, OneStep, AllRestyled),
    CASE(Batch, File, CutBody, Unchanged, PageDownloadFailed),
    CASE(Batch, File, Garbage, Unchanged, NoneRestyled), // A batch asks for no digest.
    CASE(Batch, Start, NoTemplateFolder, Unchanged, PageDownloadFailed),
    CASE(Batch, File, Closed, Unchanged, Silence),
    CASE(Batch, Midway, Closed, OneStep, Silence),
    CASE(Batch, Finish, Closed, OneStep, AllRestyled),
    CASE(Batch, File, DocumentClosed, Unchanged, Silence),
    CASE(Batch, Midway, DocumentClosed, Unchanged, Silence),
    CASE(Batch, Finish, DocumentClosed, Unchanged, Silence),
    CASE(Batch, File, Quit, Unchanged, Silence),
    CASE(Batch, Midway, Quit, OneStep, Silence),
    CASE(Batch, Finish, Quit, OneStep, Silence),
};

// googletest finds this by the type of its argument and uses it both in messages and, through
// PrintToStringParamName, for the test's name.
void PrintTo(const Case &tried, std::ostream *out)
{
    *out << tried.name;
}

// Gives an empty list for a fault that removes nothing, which DoNoHarm uses to tell whether a
// companion is lacking.
QStringList missingCompanions(Fault fault)
{
    static const QMap<Fault, QStringList> companions{
        {NoBase, {"ktilbobase"}},
        {NoCore, {"ktilbocore"}},
        {NoLiteCore, {"ktilbocorelite"}},
        {NoDownloader, {"ktilboresnetwork"}},
        {NoApplier, {"ktilboresapply"}},
        {NoApplierOrMonitor, {"ktilboresapply", "vesselkit"}},
        {NoChartService, {"tilbojsapiservice"}},
    };
    return companions.value(fault);
}

Reply storeReply(Fault fault)
{
    switch (fault) {
    case Refusal:
        return Reply::status(503);
    case Stall:
        // Half of the body goes out and the rest is held: 500 bytes of 1000. The connection is
        // alive but never finishes, so only a timeout can end the request.
        return Reply::forward([](const QByteArray &body) { return Reply::ok(body).heldAfter(body.size() / 2); });
    case CutBody:
        return Reply::forward(Reply::cut);
    case Garbage:
        return Reply::ok("<html>Please accept the terms of this network.</html>");
    case WrongDigest:
        // As good a template, of the same size.
        return Reply::forward([](QByteArray body) { return Reply::ok(body.replace("\"name\"", "\"Name\"")); });
    case Closed:
    case DocumentClosed:
    case Quit:
        // The answer is held so that the road is still waiting when the interruption strikes.
        // liftFault releases it afterwards, to see what a late answer does.
        return Reply::forward().held();
    default:
        return Reply::forward();
    }
}

/// Drawing the real thumbnails would be most of the work, and would hold up the store's other answers.
Reply plainPicture(const TestServer::Request &request)
{
    if (request.url.path().endsWith(".svg"))
        return Reply::ok("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 9'/>");
    QImage picture(16, 9, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QBuffer png;
    picture.save(&png, "png");
    return Reply::ok(png.data());
}

class Faults : public testing::TestWithParam<Case>
{
protected:
    /// Empty for a stage that is not a request.
    QString request() const
    {
        const QMap<Stage, QString> paths{
            {List, road->listRequest()}, {Pictures, PicturePaths}, {Address, downloadPath}, {File, "/templates/*"}};
        return paths.value(tried.stage);
    }

    /// Empty for a fault that leaves the folders alone.
    QString blockedFolder() const
    {
        // Here the parent folder is blocked, which takes the template folder below it away as
        // well.
        if (tried.fault == NoCacheAtAll)
            return rig.host.dataDir() + "/onlinechart";
        return tried.fault == NoTemplateFolder ? rig.host.dataDir() + "/onlinechart/cache" : QString();
    }

    void openDocument()
    {
        standin::Content content = contentWithColumns("qel", {tried.road == Batch ? ChartCount : 1});
        // The cells are filled before the document opens, so that selectUnfitData has 2100 numbers
        // to select in the first column.
        if (tried.stage == Box)
            content.pages[0].cells = standin::Cells(TooManyRows, {"1"});
        document.open(content);
        before = document.content();
        waitForIdle();
    }

    /// Too many numbers for the dialog, and none for a page.
    void selectUnfitData()
    {
        // The dialog gets all 2100 rows of the filled column. The page gets one cell in column 5,
        // which lies beyond the only column of numbers.
        document.selectCells(tried.road == Dialog ? QRect(0, 0, 1, TooManyRows) : QRect(5, 0, 1, 1));
        // The snapshot is renewed so that the selection itself does not count as a change made by
        // the road.
        before = document.content();
    }

    void layFault()
    {
        // Comes first so that a fault at the Pictures stage can take its place with the next
        // script. NoCacheAtAll scripts no reply, because its fault lies on the disk.
        rig.server.script(PicturePaths, plainPicture);
        if (tried.fault != NoCacheAtAll && !request().isEmpty())
            rig.server.script(request(), storeReply(tried.fault));
        if (const QString folder = blockedFolder(); !folder.isEmpty()) {
            // The folder has to go before a file can take its name, and its parent has to exist
            // for the file to be written.
            QDir(folder).removeRecursively();
            QDir().mkpath(QFileInfo(folder).path());
            writeFile(folder, {});
        }
    }

    void liftFault()
    {
        // At the Pictures stage this also removes the plain thumbnails, which is why they are
        // scripted again right after it.
        rig.server.unscript(request());
        rig.server.script(PicturePaths, plainPicture);
        // Lets go of the answers held for Stall and the interruptions, which may now reach a road
        // that is already closed.
        rig.server.release();
        standin::Environment::setSetting(MinimumTimeout, patience);
    }

    bool isAtStage() const
    {
        // A shape counts as restyled when the snapshot holds no equal one. With 25 charts, 0 means
        // the batch has not begun, 1 to 24 is Midway and 25 is Finish.
        const auto restyled = std::ranges::count_if(document.currentPage().shapes, [this](const auto &shape) {
            return !before.pages[0].shapes.contains(shape);
        });
        const QWidget *modal = QApplication::activeModalWidget();
        switch (tried.stage) {
        case SignIn:
            return modal && modal->objectName() == "signInDialog";
        case Box:
            return modal && (modal->inherits("QMessageBox") || modal->inherits("KLiteContentDlg"));
        case Midway:
            return restyled > 0 && restyled < ChartCount;
        case Finish:
            return restyled == ChartCount;
        default:
            // The remaining stages at which an interruption strikes are requests, and they are
            // reached once the server has seen one.
            return rig.server.count(request()) > 0;
        }
    }

    void interrupt()
    {
        if (tried.fault == Closed)
            road->close();
        else if (tried.fault == DocumentClosed)
            document.close();
        else
            QCoreApplication::quit();
    }

    void travel()
    {
        // With no minimum, the stalled list runs into its own timeout. This must be set before the
        // road opens and sends the request.
        if (tried.fault == Stall && tried.stage == List)
            standin::Environment::setSetting(MinimumTimeout, 0);
        road->open();
        // For a later stage the list has to be requested under the patient setting first, so that
        // only the stalled request is meant to time out.
        if (tried.fault == Stall && tried.stage != List) {
            ASSERT_TRUE(rig.waitForRequests(road->listRequest(), 1));
            standin::Environment::setSetting(MinimumTimeout, 0);
        }
        if (tried.stage == Box)
            selectUnfitData();
        // At the first two stages the road ends before a template is chosen. Start goes on to
        // choose, as its faults show only then or later.
        if (tried.stage != List && tried.stage != Pictures)
            road->choose();
    }

    /// Looks at every turn of whichever event loop is running, which may be a modal box's.
    void travelUntilInterrupted()
    {
        bool isDue = false;
        bool isInterrupted = false;
        // Sets the flag before interrupting, as the interruption may run code that turns the event
        // loop again.
        const auto strike = [&] {
            isInterrupted = true;
            interrupt();
        };
        // Owns the connection and the queued call, so neither outlives the local variables that
        // the lambdas refer to.
        QObject watch;
        // Connected before travelling, because choosing a template can open a modal box whose
        // event loop holds travel() until the interruption closes it.
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &watch, [&] {
            if (!isDue && isAtStage()) {
                // The signal comes each time the loop is about to sleep, so this keeps a second
                // strike from being queued. The strike itself is queued so that it runs as an
                // ordinary event and not from inside the dispatcher's signal.
                isDue = true;
                QMetaObject::invokeMethod(&watch, strike, Qt::QueuedConnection);
            }
        });
        travel();
        ASSERT_TRUE(waitUntil([&] { return isInterrupted; }));
    }

    /// Ends as the host does, and then lets whatever was left behind run into the add-in's absence.
    void quit()
    {
        // The order is that of a real exit: the host announces it, the add-in is unloaded, and
        // only then are held answers released. A callback left behind would now run into code that
        // is no longer loaded.
        rig.host.announceQuit();
        rig.host.session().unloadAddIn();
        EXPECT_FALSE(os::loadedModulePath("plotbay"));
        liftFault();
        rig.settle();
    }

    void expectOutcome(Outcome outcome)
    {
        const int steps = outcome == OneStep ? 1 : 0;
        // Waits for at least the expected steps, while the exact comparison below catches one too
        // many. For Unchanged only the end of a transaction is waited for, so the caller lets the
        // rig settle first.
        EXPECT_TRUE(waitUntil([&] { return !document.inTransaction() && document.undoStack().index() >= steps; }));
        EXPECT_FALSE(document.isPreviewing());
        ASSERT_EQ(document.undoStack().index(), steps);
        // A closed document has nothing left to compare or undo, so it is enough that no shape was
        // put into it.
        if (!document.isOpen()) {
            EXPECT_THAT(document.currentPage().shapes, IsEmpty());
            return;
        }
        EXPECT_EQ(document.content() != before, outcome == OneStep);
        // After OneStep a single undo must restore everything. After Unchanged there is no step to
        // undo, and the content has to stay as it was.
        document.undo();
        EXPECT_TRUE(document.content() == before);
    }

    /// The fault has left nothing behind that stands in the way of the next try.
    void expectRecovery()
    {
        // The old road must be gone before the fault is lifted, or a released answer could still
        // be applied to the new document.
        road->close();
        ASSERT_TRUE(waitUntil([this] { return road->isGone(); }));
        liftFault();
        // The file in the folder's place has to go, or the add-in could not create its folder for
        // the second try.
        if (!blockedFolder().isEmpty())
            QFile::remove(blockedFolder());
        // A SignIn case began without a user, and the second try must not stop at the sign-in
        // dialog again.
        rig.host.account()->signIn("ann");
        rig.settle();
        // A new document renews the snapshot and starts with no undo steps, which expectOutcome
        // counts from zero.
        openDocument();
        road->open();
        road->choose();
        expectOutcome(OneStep);
    }

    // Members are initialised in the order they stand in: the rig reads the case, and the document
    // and road need the rig. The road is also destroyed before the rig that it uses.
    const Case &tried = GetParam();
    GalleryRig rig{{.user = tried.stage == SignIn ? "" : "ann", .missing = missingCompanions(tried.fault)}};
    standin::Document &document = rig.document();
    const std::unique_ptr<Road> road = Road::create(tried.road, rig);
    // Read before any test step lowers the setting, so that liftFault can put the old value back.
    const QVariant patience = standin::Environment::setting(MinimumTimeout);
    standin::Content before;
};

TEST_P(Faults, DoNoHarm)
{
    openDocument();
    // Follows openDocument, so that the fault meets the road and not the opening of the document.
    layFault();
    const bool interrupts = tried.fault >= Closed;
    ASSERT_NO_FATAL_FAILURE(interrupts ? travelUntilInterrupted() : travel());

    const bool lacksCompanion = !missingCompanions(tried.fault).isEmpty();
    if (tried.fault == Quit) {
        quit();
    } else if (interrupts) {
        // Only Closed promises that the road disappears. After DocumentClosed its window may stay,
        // so the wait ends at once.
        ASSERT_TRUE(waitUntil([this] { return tried.fault != Closed || road->isGone(); }));
        liftFault();
    } else if (!request().isEmpty() && !lacksCompanion) {
        // Proves that the road really got as far as the faulty request, without which an unchanged
        // document would say nothing. A road that lacks a companion may never send it.
        ASSERT_TRUE(rig.waitForRequests(request(), 1));
    }
    if (*tried.told) {
        EXPECT_TRUE(road->waitForText(tried.told));
    }
    rig.settle();
    ASSERT_NO_FATAL_FAILURE(expectOutcome(tried.outcome));

    // What is no template is found out only when it is applied, and what is no picture when it is shown.
    if (tried.fault != Garbage && tried.fault != NoTemplateFolder) {
        EXPECT_THAT(damagedCacheFiles(rig.host.dataDir()), IsEmpty());
    }
    if (tried.fault != Quit) {
        // A missing companion stays missing for as long as the rig lives, so a second try could
        // not succeed.
        if (!lacksCompanion)
            expectRecovery();
        // Garbage and NoTemplateFolder are held to this too, once the second try has had the
        // chance to replace or remove bad files. It is a wait because that may happen a little
        // after the template is applied.
        EXPECT_TRUE(waitUntil([this] { return damagedCacheFiles(rig.host.dataDir()).isEmpty(); }))
            << testing::PrintToString(damagedCacheFiles(rig.host.dataDir()));
        // Cases that did not end by quitting do so here, so unloading is checked after each kind
        // of fault.
        quit();
    }
}

// The prefix is left empty, so a test is called "Faults.DoNoHarm/Dialog_List_NoBase" and can be
// picked by road, stage or fault with a filter.
INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(Cases), testing::PrintToStringParamName());

} // namespace
