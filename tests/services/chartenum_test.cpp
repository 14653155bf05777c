/*
 * Checks in which order and in what portions the charts of a document are enumerated, and when an
 * enumeration is refused. Walk runs one to its end inside its constructor and is itself the
 * receiver: each step opens a new list, which the callbacks fill with shape ids. The tests then
 * compare these lists with documents of known chart counts.
 */
#include "plinth/zm_comptr.h"
#include "services/batch/ichartshapeenum.h"
#include "services/document/hostaccess.h"
#include "support/documents.h"
#include "support/testhost.h"
#include "zmo/ikshape.h"
#include "zmo/zmochart.h"

using standin::Content;
using testing::ElementsAre;

namespace {

/// The ids of the shapes that each step delivers.
struct Walk : IChartShapeAccept
{
    // The hook runs after each step, the last included, so a test can alter the document between
    // steps. If creation fails, steps stays empty and total stays 0.
    explicit Walk(
        bool all, const std::function<void()> &afterStep = [] {})
    {
        std::unique_ptr<IChartShapeEnum> enumerator;
        result = createChartShapeEnum(activeDocument(), all, &enumerator);
        if (FAILED(result))
            return;
        enumerator->setAccept(this);
        total = enumerator->totalCount();
        for (bool more = true; more; afterStep()) {
            // The list must exist before the step, since accept() writes to the last one; a step
            // that delivers nothing leaves it empty.
            steps.emplace_back();
            more = enumerator->step();
        }
    }

    void accept(oldapi::ZmoChart *chart, qint64) override
    {
        plinth::query<IKShape>(chart)->getId(&steps.back().emplace_back());
    }

    std::vector<int> sizes() const
    {
        std::vector<int> counts;
        for (const auto &step : steps)
            counts.push_back(int(step.size()));
        return counts;
    }

    HRESULT result;
    qint64 total = 0;
    std::vector<std::vector<int>> steps;
};

class PagedChartEnum : public testing::TestWithParam<const char *>
{
};

TEST_P(PagedChartEnum, StartsAtTheCurrentChartAndStepsByTenWithinAPage)
{
    TestHost host({.app = GetParam()});
    Content content = contentWithColumns(GetParam(), {12, 0, 3, 10, 2});
    content.pages[4].hidden = true;
    host.document().open(content);
    const auto &shapes = content.pages[2].shapes;
    host.document().selectShapes({shapes[4].id});

    const Walk current(false);
    EXPECT_EQ(current.total, 3);
    // The page's charts sit at indices 2 to 4; the walk begins at the selected one and wraps round
    // to the others.
    EXPECT_THAT(current.steps, ElementsAre(ElementsAre(shapes[4].id, shapes[2].id, shapes[3].id)));
    const Walk all(true);
    EXPECT_EQ(all.total, 27) << "the hidden page counts, but is left alone";
    // The current page comes first with 3, then the rest from the front: 12 as 10 and 2, the empty
    // page 0, 10 in a single step, and 0 for the hidden page.
    EXPECT_THAT(all.sizes(), ElementsAre(3, 10, 2, 0, 10, 0));
}

INSTANTIATE_TEST_SUITE_P(Apps, PagedChartEnum, testing::Values("qel", "vyx"));

TEST(ChartEnum, WalksATextsBodyFooterHeaderAndNotes)
{
    TestHost host({.app = "orv"});
    Content content = contentWithColumns("orv", {5});
    auto &shapes = content.pages[0].shapes;
    shapes[2].story = standin::Story::Notes;
    shapes[3].story = standin::Story::Header;
    shapes[4].story = standin::Story::Footer;
    content.selection.shapeIds = {7};
    host.document().open(content);
    // From the current chart 7 the body goes on to 6, then come footer 5, header 4 and notes 3.
    EXPECT_THAT(Walk(false).steps, ElementsAre(ElementsAre(7, 6, 5, 4, 3)));
}

TEST(ChartEnum, EndsWhenTheDocumentChangesUnderItAndNeedsACurrentChart)
{
    TestHost host;
    standin::Document &document = host.document();
    Content content = contentWithColumns("qel", {12, 4, 5});
    content.pages[1].locked = true;
    document.open(content);
    EXPECT_THAT(Walk(true).sizes(), ElementsAre(10, 2, 0, 5));
    const auto removeOne = [&] { document.editShape(5, [](standin::Shape &shape) { shape.chart.reset(); }); };
    // The removal leaves 11 charts on the first page, so the second step delivers one and the walk
    // ends before the page of five.
    EXPECT_THAT(Walk(true, removeOne).sizes(), ElementsAre(10, 1));

    document.selectShapes({2});
    EXPECT_EQ(Walk(true).result, E_FAIL);
}

TEST(ChartEnum, IsNotOfferedForCombinationsOrOutsideTheNormalView)
{
    TestHost host({.app = "vyx"});
    EXPECT_TRUE(isCurrentChartNotCombo());
    for (const auto view : {standin::Document::View::NotesPage, standin::Document::View::SlideSorter}) {
        host.document().setMode({.view = view});
        EXPECT_FALSE(isCurrentChartNotCombo());
    }
    // Back in the default view, only the combined chart can cause the last refusal.
    host.document().setMode({});
    host.document().insertShape(chartShape("stacked-area-clustered-column"));
    EXPECT_FALSE(isCurrentChartNotCombo());
}

} // namespace
