/*
 * Checks how a document groups edits into undo steps, how previews end, and what its files and
 * cell ranges turn into. The fixture opens one spreadsheet sample for each test and keeps an
 * untouched copy, against which undo, dropped previews and refused edits are compared. Edits go
 * through the document's own methods, whose results tell whether they were accepted. The file and
 * cell tests need no open document.
 */
#include "standin/host/document/celldata.h"
#include "support/documents.h"
#include "support/testhost.h"

#include <QSignalSpy>

using namespace standin;

namespace {

class DocumentTest : public testing::Test
{
protected:
    void SetUp() override { document.open(original); }
    // Passes on whether the edit was accepted, which the failing transaction and the read-only
    // test build on. Shape 1 of the sample has to carry a chart, since the pointer is used
    // unchecked.
    bool retitle(const QString &title)
    {
        return document.editShape(1, [&](Shape &shape) { shape.chart->title = title; });
    }
    QString title() const { return document.shape(1)->chart->title; }

    const Content original = sampleContent(AppKind::Spreadsheet);
    Document document;
};

TEST_F(DocumentTest, OneUndoTakesBackEveryKindOfEditInATransaction)
{
    QSignalSpy changed(&document, &Document::changed);
    // Both inner transactions join the outer one. "Failed" returns false because its retitling
    // succeeds, so only that title is rolled back and "Kept" stays. Nothing reaches the undo stack
    // until the outermost transaction ends.
    ASSERT_TRUE(document.transact("Outer", [&] {
        document.transact("Inner", [&] { return retitle("Kept"); });
        document.transact("Failed", [&] { return !retitle("Dropped"); });
        EXPECT_FALSE(document.canUndo());
        return document.removeShape(2) && document.setCells({6, 9}, {{"x"}}) && document.insertShape(chartShape());
    }));
    const Content edited = document.content();
    EXPECT_EQ(title(), "Kept");
    // Shapes are found by id, not by position: with shape 2 gone, 3 still leads to the same shape.
    EXPECT_EQ(document.shape(3)->id, 3);
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(document.undoStack().undoText(), "Outer");
    // Draining first lets late signals arrive, so the count of one covers every edit made above.
    drainEvents();
    EXPECT_EQ(changed.size(), 1);

    document.undo();
    EXPECT_TRUE(document.content() == original);
    EXPECT_EQ(document.shape(3)->id, 3);
    document.redo();
    EXPECT_TRUE(document.content() == edited);
}

TEST_F(DocumentTest, APreviewNeverReachesTheHistoryOrAFileUnlessItIsKept)
{
    const QTemporaryDir folder;
    QString error;
    // Each of these ends a preview without keeping it. The second leaves a new preview open, which
    // the next round's beginPreview() replaces in turn. The transaction changes nothing and
    // therefore must not add an undo step either.
    const std::function<void()> enders[] = {
        [&] { document.endPreview(false); },
        [&] { document.beginPreview("Next"); },
        [&] { document.transact("Empty", [] { return true; }); },
        [&] { document.undo(); },
        [&] { document.save(folder.filePath("saved.json"), &error); },
    };
    for (const auto &end : enders) {
        document.beginPreview("Preview");
        retitle("On trial");
        end();
        EXPECT_TRUE(document.content() == original);
        EXPECT_EQ(document.undoStack().count(), 0);
    }
    // Saving during the preview has to write the content from before it.
    EXPECT_TRUE(loadContent(folder.filePath("saved.json"), &error) == original);

    document.beginPreview("Preview");
    retitle("Kept");
    document.endPreview(true);
    EXPECT_EQ(document.undoStack().undoText(), "Preview");
}

TEST_F(DocumentTest, ReadOnlyRefusesEdits)
{
    document.setMode({.readOnly = true});
    // All three calls run only because each returns false; the first one accepted would cut the
    // chain short and fail the check.
    EXPECT_FALSE(retitle("No") || document.insertShape(chartShape()) || document.beginTransaction());
    EXPECT_TRUE(document.content() == original);
}

TEST(DocumentFile, SamplesSurviveSavingAndMalformedFilesSayWhy)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("document.json");
    QString error;
    for (AppKind app : {AppKind::WordProcessor, AppKind::Spreadsheet, AppKind::Presentation}) {
        ASSERT_TRUE(saveContent(sampleContent(app), path, &error));
        EXPECT_TRUE(loadContent(path, &error) == sampleContent(app)) << qPrintable(error);
    }
    Content madeFrom = sampleContent(AppKind::Presentation);
    madeFrom.madeFrom = TemplateIdentity{"a1b2", 7};
    ASSERT_TRUE(saveContent(madeFrom, path, &error));
    EXPECT_TRUE(loadContent(path, &error) == madeFrom) << qPrintable(error);
    EXPECT_FALSE(saveContent({}, folder.filePath("missing/document.json"), &error));

    // Each text is paired with a fragment that the error message must contain. Page indexes start
    // at 0, so page 1 is refused when there is one page, and selecting shape 0 is refused even
    // though a shape without an id is present.
    const std::pair<const char *, const char *> malformed[] = {
        {R"({"app": "qel", "pages": [)", "unterminated"},
        {R"({"app": "pad", "pages": [{}]})", "\"app\""},
        {R"({"app": "qel", "pages": []})", "no pages"},
        {R"({"app": "qel", "pages": [{"shapes": 3}]})", "\"shapes\""},
        {R"({"app": "qel", "pages": [{"shapes": [{"geometry": [0, 0, 1e12, 9]}]}]})", "out of range"},
        {R"({"app": "qel", "pages": [{"shapes": [{"geometry": [0, 0, 9, 9], "chart": {}}]}]})", "chart"},
        {R"({"app": "qel", "pages": [{}], "madeFrom": {"preview_id": "7"}})", "\"preview_id\""},
        {R"({"app": "qel", "pages": [{}], "selection": {"page": 1}})", "selected page"},
        {R"({"app": "qel", "pages": [{}], "selection": {"shapes": [4]}})", "selected shape"},
        {R"({"app": "qel", "pages": [{"shapes": [{"geometry": [0, 0, 9, 9]}]}], "selection": {"shapes": [0]}})",
         "selected shape"},
    };
    for (const auto &[text, reason] : malformed) {
        EXPECT_FALSE(loadContent(writeFile(path, text), &error)) << text;
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(reason));
    }
}

TEST(CellData, FindsHeadingsLevelsAndGaps)
{
    // A single selected cell grows to the block around it: the top row names the series, the two
    // text columns become category levels with the inner one first, and the gap under Actual
    // becomes NaN. Two selected cells are taken as they are, giving "Series 1" with 1 and 3 and no
    // categories.
    const Page sheet{{}, {{"", "", "Plan", "Actual"}, {"H1", "Q1", "1", "2.5"}, {"H1", "Q2", "3"}, {}, {"note"}}, {}};
    const charts::ChartData block{{{"Q1", "H1"}, {"Q2", "H1"}}, {{"Plan", {1, 3}}, {"Actual", {2.5, qQNaN()}}}};
    EXPECT_TRUE(chartDataFromCells(sheet, QRect(2, 1, 1, 1)) == block);
    EXPECT_TRUE(chartDataFromCells(sheet, QRect(2, 1, 1, 2)) == (charts::ChartData{{}, {{"Series 1", {1, 3}}}}));
    for (const QRect &noNumbers : {QRect(0, 4, 1, 1), QRect(9, 9, 2, 2), QRect()})
        EXPECT_FALSE(chartDataFromCells(sheet, noNumbers));
}

} // namespace
