/*
 * Tests the helpers that read the host's selection, slide and view, and those that change the
 * document inside a transaction. Each test sets up the document through the test host, then calls
 * the helpers, which look up the active document and selection themselves. For transactions, the
 * content before and after and the undo stack show whether changes were kept as one step or rolled
 * back. The last tests turn cells into charts.
 */
#include "hullkit/kformatstatictransguard.h"
#include "plinth/zm_comptr.h"
#include "services/document/datasource.h"
#include "services/document/fillseries.h"
#include "services/document/hostaccess.h"
#include "services/document/ktilbotransactionhelper.h"
#include "services/document/selectedshapetag.h"
#include "support/documents.h"
#include "support/testhost.h"
#include "zmo/ikdocument.h"
#include "zmo/ikshape.h"
#include "zmo/kctchart.h"

#include <QDialog>

using plinth::zm_comptr;
using standin::Document;
using standin::Shape;
using testing::HasSubstr;

namespace {

void describe(Document &document, const QString &description)
{
    // This edits the selected shape, so one must be selected when it is called.
    document.editShape(document.selectedShape()->id, [&](Shape &shape) { shape.description = description; });
}

TEST(HostAccess, OnlyASelectionOfOneShapeGivesAShape)
{
    TestHost host;
    zm_comptr<IKShape> shape;
    int id = 0;
    host.document().selectShapes({2});
    ASSERT_EQ(getSingleSelectedShape(activeSelection(), shape.put()), S_OK);
    EXPECT_TRUE(SUCCEEDED(shape->getId(&id)) && id == 2);

    // The pointer is preset so that the check below can tell that failed calls leave it untouched.
    IKShape *out = shape.get();
    host.document().selectShapes({1, 2});
    EXPECT_EQ(getSingleSelectedShape(activeSelection(), &out), E_FAIL);
    host.document().selectCells(QRect(0, 0, 2, 2));
    EXPECT_EQ(getSingleSelectedShape(activeSelection(), &out), E_FAIL);
    EXPECT_EQ(getSingleSelectedShape(nullptr, &out), E_INVALIDARG);
    EXPECT_EQ(out, shape.get());

    // A shape may be held beyond its document.
    IKDocument *closed = activeDocument();
    // Opening replaces the document. The shape reference may still be called but reports E_FAIL,
    // and the old document pointer is recognised as no longer usable.
    host.document().open(standin::sampleContent(standin::AppKind::Spreadsheet));
    EXPECT_EQ(shape->getId(&id), E_FAIL);
    EXPECT_FALSE(isUsableDocument(closed));
    EXPECT_TRUE(isUsableDocument(activeDocument()) && isQelDocument(activeDocument()));
    EXPECT_FALSE(isNormalView() || isVyxDocument(activeDocument()));
}

TEST(HostAccess, FollowsThePresentationsSlideAndView)
{
    TestHost host({.app = "vyx"});
    host.document().setCurrentPage(2);
    zm_comptr<ISlide> slide;
    int index = 0;
    ASSERT_EQ(currentSlide(slide.put()), S_OK);
    // Pages count from 0 and slide indices from 1, so page 2 is slide 3.
    EXPECT_TRUE(SUCCEEDED(slide->getSlideIndex(&index)) && index == 3);
    EXPECT_TRUE(isNormalView());

    host.document().setMode({.view = Document::View::SlideSorter});
    PresentationViewKind kind{};
    EXPECT_TRUE(activeViewKind(kind) && kind == PresentationViewKind::SlideSorter);
    EXPECT_FALSE(isNormalView());
}

TEST(HostAccess, AForeignOrDamagedTagReadsAsEmpty)
{
    TestHost host;
    // A tag is JSON written as hex digits, so its opening brace is stored as 7b. A number instead
    // of a string, JSON that is cut off and plain text all read as empty.
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(R"({"chartResId": "42"})").toHex(), "42"},
        {QByteArray(R"({"chartResId": 42})").toHex(), ""},
        {QByteArray(R"({"chartResId": "4)").toHex(), ""},
        {"Sales by quarter", ""},
    };
    for (const auto &[description, id] : cases) {
        describe(host.document(), description);
        EXPECT_EQ(chartShapeTag("chartResId"), id);
    }
    host.document().selectShapes({});
    EXPECT_TRUE(selectedShapeTag().isEmpty());
}

TEST(Transactions, ACommittedChangeIsOneNamedStepAndAnyOtherLeavesNoTrace)
{
    TestHost host;
    Document &document = host.document();
    const standin::Content original = document.content();
    // Two separate edits, so that a single undo step proves they were grouped.
    const auto change = [&] {
        describe(document, "changed");
        document.insertShape(chartShape());
    };
    {
        // Leaving the scope without a commit rolls the changes back, as it does for the started
        // guard below.
        const KTilboTransactionHelper helper("Abandoned");
        change();
    }
    {
        KFormatTransGuard guard(coreApplication(), "Abandoned", true);
        guard.start();
        change();
    }
    EXPECT_TRUE(document.content() == original);
    {
        // The name contains what QString::arg would take for a place marker, and it must come out
        // unaltered in the undo stack and the log.
        KTilboTransactionHelper helper("100%2 sure");
        change();
        helper.commit();
    }
    // This guard is shared and not bound to a scope, so it needs an explicit end; its name may
    // change until then, and true keeps the changes.
    KFormatStaticTransGuard::instance()->start(coreApplication(), "Shared");
    change();
    KFormatStaticTransGuard::instance()->setDescript("Renamed");
    KFormatStaticTransGuard::instance()->end(true);

    ASSERT_EQ(document.undoStack().count(), 2);
    EXPECT_EQ(document.undoStack().text(0), "100%2 sure");
    EXPECT_EQ(document.undoStack().text(1), "Renamed");
    const std::string id = QString::number(quintptr(activeDocument()), 16).toStdString();
    EXPECT_THAT(
        host.log().toStdString(),
        HasSubstr("KTilboTransactionHelper::~KTilboTransactionHelper,100%2 sure Trans finished, document id " + id));
}

TEST(Transactions, AGuardThatOutlivesItsDocumentLeavesTheNextOneAlone)
{
    TestHost host;
    {
        const KTilboTransactionHelper helper("Orphan");
        KFormatTransGuard guard(coreApplication(), "Orphan", true);
        guard.start();
        // The document goes away while both transactions are open. The new one starts its own,
        // which the two destructors at the end of the scope must not finish.
        host.document().open(standin::sampleContent(standin::AppKind::Spreadsheet));
        host.document().beginTransaction();
    }
    EXPECT_TRUE(host.document().inTransaction());

    host.document().close();
    // Without a document the commit does nothing harmful: the start is logged with id 0 and no
    // finish follows.
    KTilboTransactionHelper("Nowhere").commit();
    EXPECT_THAT(host.log().toStdString(), HasSubstr("Nowhere Trans start, document id 0"));
    EXPECT_FALSE(host.log().contains("Trans finished"));
}

TEST(DataSource, IsAChartOrCellsWithNumbers)
{
    TestHost host;
    Document &document = host.document();
    EXPECT_TRUE(isQelDataSourceValid());
    document.selectShapes({firstShapeOf(document, std::nullopt)});
    EXPECT_FALSE(isQelDataSourceValid());
    document.selectCells(QRect(9, 9, 1, 1));
    EXPECT_FALSE(isQelDataSourceValid());
    // Without usable data the result is null, so callers have to check it before they use the
    // chart.
    EXPECT_FALSE(createChartFromHostData(standin::charts::ClusteredColumn));

    document.selectCells(QRect(0, 0, 3, 3));
    EXPECT_TRUE(isQelDataSourceValid());
    const auto series = createChartFromHostData(standin::charts::ClusteredColumn)->chartModel()->seriesCollection();
    // Three selected columns give two series, so one column does not become a series.
    ASSERT_EQ(series.count(), 2);
    EXPECT_EQ(series.itemAtIndex(1)->dataByType(chart::KCTSeries::Values).cellAt(1).ConvertToString(), "44");
}

TEST(FillSeries, FillsEmptyCellsAndChartsThemInOneStep)
{
    TestHost host({.missing = {"ktilbocore"}});
    Document &document = host.document();
    QDialog dialog;
    // The dialog carries the chart type as a property, and the chart created below has the same
    // value.
    dialog.setProperty("charttype", 0x50003);
    EXPECT_FALSE(canFillSeries() || isFillSeriesActive());
    EXPECT_EQ(applyFillSeries(&dialog, 0), E_FAIL);

    host.install("ktilbocore");
    EXPECT_FALSE(canFillSeries()) << "a chart is selected";
    document.selectCells(QRect(0, 0, 2, 2));
    EXPECT_TRUE(canFillSeries());
    EXPECT_FALSE(isFillSeriesActive());

    // These are columns 10 and 11 in rows 0 and 1, away from the cells used above, so the values
    // have to be filled in first.
    document.selectCells(QRect(10, 0, 2, 2));
    const standin::Content original = document.content();
    dialog.show();
    EXPECT_TRUE(notifyFillSeriesTypeChanged(&dialog));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(document.selectedShape()->chart->type, 0x50003);
    // Row 0 of column 11 now holds a generated heading, which the chart uses as the name of its
    // first series.
    EXPECT_EQ(document.currentPage().cell(0, 11), document.selectedShape()->chart->data.series[0].name);
    // One undo takes back the filled cells and the chart together.
    document.undo();
    EXPECT_TRUE(document.content() == original);
}

} // namespace
