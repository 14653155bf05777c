/*
 * Exercises the gallery models and views, from idle work and hovering to fitted item sizes, load
 * states and paging. A small recording item stands in the models and notes what they and the views
 * ask of it, while tests drive the views with pointer events, resizes, scroll bar moves and
 * hand-sent idle events. The paging tests share a fixture with 48 items in a scroll area, whose
 * scroll position decides when the next page is requested and whether the first paint is still
 * reported.
 */
#include "dizaver/klitelabel.h"
#include "hullkit/kidlenotifier.h"
#include "hullkit/klitepluginloadfailedwidget.h"
#include "hullkit/kskeletonwaitingwidget.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "widgets/gallery/ktilboonlinegalleryview.h"
#include "widgets/gallery/ktilbopaginggallerymodel.h"
#include "widgets/gallery/ktilbopaginggalleryview.h"
#include "widgets/gallery/ktilboresizeablegalleryview.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QTextDocumentFragment>

#include <gmock/gmock.h>

using LoadState = KTilboOnlineGalleryModel::LoadState;
using FooterState = KTilboPagingGalleryView::FooterState;

namespace {

// Records the calls it receives in plain fields that the tests read. Its preview counts as not
// ready until a test sets the flag.
struct Item : KTilboGalleryItem
{
    explicit Item(KGalleryAbstractModel *model)
        : KTilboGalleryItem(model)
    {
        // With a width of 100 and a gap of 12, columns begin at x 0, 112 and 224; the hover test
        // picks its points by this.
        setHSpace(12);
        setVSpace(12);
        setSizeHint({100, 50});
    }
    bool hasPreview() const override { return true; }
    bool isPreviewReady() const override { return ready; }
    void onIdle() override { ++idleTurns; }
    void showTooltip(const QRect &) override { tooltipShown = true; }
    void hideTooltip() override { tooltipShown = false; }
    void setExtraHeight(int height) override { extraHeight = height; }

    bool ready = false;
    bool tooltipShown = false;
    int idleTurns = 0;
    // Starts at -1 so that an extra height of 0 that was passed on differs from one that was never
    // set.
    int extraHeight = -1;
};

// The returned pointers follow the order of insertion and own nothing; an entry should not be used
// once its element is removed from the model.
QList<Item *> addItems(KGalleryAbstractModel &model, int count)
{
    QList<Item *> items;
    for (int i = 0; i < count; ++i) {
        items.append(new Item(&model));
        model.addElement(items.last());
    }
    return items;
}

/// Answers whether the receiver was done.
bool sendIdle(QObject *receiver)
{
    KIdleEvent event;
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and its answer be read at once.
    QCoreApplication::sendEvent(receiver, &event);
    return event.completed;
}

} // namespace

TEST(GalleryModel, ServesOneQueuedItemPerIdleTurn)
{
    // The using-declaration makes the queue reachable, so the test can fill it directly instead of
    // through a view.
    struct Model : KTilboGalleryModel
    {
        using KTilboGalleryModel::KTilboGalleryModel;
        using KTilboGalleryModel::m_idleQueue;
    } model(nullptr);
    const QList<Item *> items = addItems(model, 2);
    model.m_idleQueue = {items[0], items[1]};
    model.removeElement(0);

    // The removed item still costs a turn: the first event serves nobody and reports more to do,
    // the second serves items[1] and reports completion.
    EXPECT_FALSE(sendIdle(&model));
    EXPECT_EQ(items[1]->idleTurns, 0);
    EXPECT_TRUE(sendIdle(&model));
    EXPECT_EQ(items[1]->idleTurns, 1);
}

TEST(GalleryView, HoverBringsTheHandAndTheItemsTooltipAndTheWheelPassesThrough)
{
    KTilboGalleryModel model(nullptr);
    const QList<Item *> items = addItems(model, 20);
    KTilboGalleryView view(&model);
    view.resize(250, 100);
    view.show();
    drainEvents();

    // At a width of 250 two columns fit. x 120 lies in the second item, which spans 112 to 211,
    // and x 240 in the empty strip to its right.
    restPointer(&view, {120, 20});
    EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(items[1]->tooltipShown);
    const QImage hovered = view.grab().toImage();
    EXPECT_EQ(hovered.pixelColor(120, 20), hovered.pixelColor(240, 20)) << "the host's highlight is not painted";
    movePointer(&view, {240, 20});
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(items[1]->tooltipShown);

    // An unconsumed wheel event can go on to whatever scroll area holds the gallery.
    EXPECT_FALSE(turnWheel(&view, -1));
    EXPECT_EQ(view.height(), 100);

    view.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    view.setMaxViewNum(3);
    drainEvents();
    // Three items at two per row take two rows: 50 + 12 + 50 = 112.
    EXPECT_EQ(view.height(), 50 + 12 + 50);
}

TEST(ResizeableGallery, FitsItemsToTheWidth)
{
    // As many columns as the base width of 200 allows are taken, then widened. At 1000, four fit
    // with three gaps of 12: (1000 - 36) / 4 = 241, and three quarters of that, rounded down,
    // gives the height 180. The margin of -12 brings 1012 back to 1000, and the extra height is
    // added after scaling: 180 + 23 = 203. With a floor of 3 at 450, the items shrink below the
    // base: (450 - 24) / 3 = 142.
    const struct
    {
        const char *name;
        int width;
        int floor;
        int rightMargin;
        int extraHeight;
        int columns;
        QSize size;
    } cases[] = {
        {"between base and limit", 1000, 0, 0, 0, 4, {241, 180}},
        {"margin and caption", 1012, 0, -12, 23, 4, {241, 203}},
        {"exactly the limit", 804, 0, 0, 0, 3, {260, 195}},
        {"one pixel over the limit keeps the base", 805, 0, 0, 0, 3, {260, 195}},
        {"the floor beats the base", 450, 3, 0, 0, 3, {142, 106}},
        {"nothing fits", 150, 0, 0, 5, -1, {200, 155}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        KTilboGalleryModel model(nullptr);
        const QList<Item *> items = addItems(model, 5);
        KTilboResizeableGalleryView view(&model);
        view.resize(row.width, 400);
        view.setUnExtendItemMargins({0, 0, row.rightMargin, 0});
        view.setExtraHeight(row.extraHeight);
        // Despite its name, the setter acts here as the least number of columns: 450 would hold
        // two at the base width, and 3 forces a third.
        view.setMaxColumns(row.floor);
        // No size is fitted before a range is given, whatever was set earlier.
        EXPECT_FALSE(view.itemSize().isValid());

        view.setItemSizeRange({200, 150}, {260, 195});
        EXPECT_EQ(view.columnCount(), row.columns);
        EXPECT_EQ(view.itemSize(), row.size);
        EXPECT_EQ(items.last()->extraHeight, row.extraHeight);
        // Picks the first item of the second row. When nothing fits, the column count is -1, and
        // max() turns that into a single column, so element 1 is meant.
        EXPECT_EQ(view.element(std::max(row.columns, 1))->geometry(),
                  QRect(QPoint(0, row.size.height() + 12), row.size));
    }

    KTilboGalleryModel model(nullptr);
    addItems(model, 5);
    KTilboResizeableGalleryView view(&model);
    view.resize(1000, 400);
    view.setItemSizeRange({200, 150}, {260, 195});
    // A hidden widget gets its resize event only when it is shown, so the view must be visible for
    // the next resize to refit the items.
    view.show();
    view.resize(804, 400);
    EXPECT_EQ(view.columnCount(), 3) << "the fit follows the width";
    EXPECT_EQ(view.itemSize(), QSize(260, 195));
    view.setMaxColumns(4);
    // Four columns in 804 give (804 - 36) / 4 = 192 and a height of 144, so the second row starts
    // at 156.
    EXPECT_EQ(view.element(4)->geometry(), QRect(0, 144 + 12, 192, 144)) << "the cells follow a new floor";
}

TEST(OnlineGallery, ShowsThePageOfEachStateAndRetries)
{
    const TestHost host;
    struct Model : KTilboOnlineGalleryModel
    {
        using KTilboOnlineGalleryModel::KTilboOnlineGalleryModel;
        // Counts the requests and reports success, since the incremented count is not zero.
        bool prepareItems() override { return ++fetches; }
        int fetches = 0;
    } model(nullptr);
    KTilboOnlineGalleryView view("plotbay_style", &model);
    view.setFixedSize(430, 166);
    view.show();
    // The cast is unchecked, so the view's own layout has to be a QStackedLayout.
    const auto page = [&] { return static_cast<QStackedLayout *>(view.layout())->currentWidget(); };
    EXPECT_TRUE(qobject_cast<KSkeletonWaitingWidget *>(page()));

    const QSignalSpy changes(&view, &KTilboOnlineGalleryView::sigStateChanged);
    model.setState(LoadState::Loaded);
    // Setting the state it already has must not emit a second change.
    model.setState(LoadState::Loaded);
    EXPECT_EQ(page(), view.galleryView());
    EXPECT_EQ(changes.size(), 1);

    model.setState(LoadState::Empty);
    EXPECT_EQ(page()->findChild<KLiteLabel *>()->text(), "No templates here yet");
    const auto *picture = page()->findChild<QLabel *>();
    EXPECT_FALSE(picture->isVisible());
    // The picture needs room: it is hidden at a height of 166 and shows from 167.
    view.setFixedHeight(167);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());

    for (const auto &[state, text] : {std::pair{LoadState::Failed, "Network exception, page loading failed."},
                                      {LoadState::TimedOut, "Network exception, page loading timeout."}}) {
        model.setState(state);
        drainEvents();
        auto *failure = qobject_cast<KLitePluginLoadFailedWidget *>(page());
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->text(), text);
        auto *retry = failure->findChild<QAbstractButton *>("retry");
        clickPointer(retry, retry->rect().center());
    }
    // One fetch per retry click; none of the state changes above may start one.
    EXPECT_EQ(model.fetches, 2);
}

TEST(PagingModel, CountsPagesOverItsItems)
{
    KTilboPagingGalleryModel model(nullptr);
    const QList<Item *> items = addItems(model, 20);
    // Pages count from 1 and the first holds 16 items: indexes 0 to 15 are on page 1, and 16 to 19
    // form a partly filled page 2. Page 0 stands for an item that is not there.
    EXPECT_EQ(model.pageOf(items[15]), 1);
    EXPECT_EQ(model.pageOf(items[16]), 2);
    EXPECT_EQ(model.pageOf(nullptr), 0);
    EXPECT_THAT(model.pageItems(2), testing::ElementsAre(items[16], items[17], items[18], items[19]));
    EXPECT_TRUE(model.pageItems(0).isEmpty());

    model.loadNextPage();
    // Clearing also takes the page counter back to the first page.
    model.clear();
    EXPECT_EQ(model.currentPage(), 1);
}

// The scroll area takes ownership of the view. It is declared after the model and so destroyed
// first, which means the view goes before the model it shows.
class PagingGallery : public testing::Test
{
protected:
    void SetUp() override
    {
        area.setWidgetResizable(true);
        area.setWidget(view);
        area.resize(700, 300);
        view->setItemSizeRange({200, 150}, {260, 195});
        area.show();
        // Three columns make 16 rows of at least 150 pixels, so a maximum above 1000 tells that
        // the layout has settled. ASSERT works here because SetUp returns void, and its failure
        // skips the test body.
        ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 1000; }));
        drainEvents();
    }

    TestHost host;
    KTilboPagingGalleryModel model{nullptr};
    QList<Item *> items = addItems(model, 48);
    QScrollArea area;
    QScrollBar *bar = area.verticalScrollBar();
    KTilboPagingGalleryView *view = new KTilboPagingGalleryView(&model);
};

TEST_F(PagingGallery, AsksForTheNextPageAtTheFooterOnlyWhileThereIsMore)
{
    const QSignalSpy requests(view, &KTilboPagingGalleryView::loadNextPage);
    // In none of these states may reaching the end ask for a page. Going back to 0 makes the next
    // round a fresh scroll to the bottom.
    for (const FooterState state : {FooterState::Loading, FooterState::Failed, FooterState::End}) {
        view->setFooterState(state);
        bar->setValue(bar->maximum());
        bar->setValue(0);
    }
    view->setFooterState(FooterState::More);
    // 61 pixels short of the end is still too far away; one key step then brings the footer within
    // reach.
    bar->setValue(bar->maximum() - 61);
    EXPECT_TRUE(requests.isEmpty());

    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(model.currentPage(), 2);

    // Scrolling while the area is hidden must not request anything.
    area.hide();
    bar->setValue(bar->maximum());
    EXPECT_EQ(requests.size(), 1);
}

TEST_F(PagingGallery, TheFooterTellsItsStateAndItsLinksReachTheOwner)
{
    // Gives the plain text of the first label that really takes up space, or an empty string. A
    // label can count as visible and still have no height, hence the extra test.
    const auto shownLine = [&] {
        drainEvents();
        for (const QLabel *label : view->findChildren<QLabel *>()) {
            if (label->isVisible() && label->height() > 0 && !label->text().isEmpty())
                return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        }
        return QString();
    };
    const QSignalSpy retries(view, &KTilboPagingGalleryView::linkRetryActivated);
    const QSignalSpy mores(view, &KTilboPagingGalleryView::linkMoreActivated);
    const struct
    {
        FooterState state;
        const char *line;
        const char *link;
    } footers[] = {
        {FooterState::Loading, "Loading templates...", nullptr},
        {FooterState::Failed, "Could not load more templates. Try again", "retry"},
        {FooterState::End, "That is all. Find more in the task pane", "view_more"},
    };
    for (const auto &footer : footers) {
        view->setFooterState(footer.state);
        bar->setValue(bar->maximum());
        EXPECT_EQ(shownLine(), footer.line);
        if (!footer.link)
            continue;
        // Each line is centred and ends with its link.
        auto *label = view->findChild<QLabel *>(footer.link);
        // Half the hinted width leads from the centre to the end of the text, and 10 pixels back
        // lands on the link. For a hint of 200 that is 90 right of the centre.
        clickPointer(label, label->rect().center() + QPoint(label->sizeHint().width() / 2 - 10, 0));
    }
    EXPECT_EQ(retries.size(), 1);
    EXPECT_EQ(mores.size(), 1);

    view->hideBottomLabel();
    EXPECT_EQ(shownLine(), "");
    // Brings a footer line back first, so that the second way of hiding it has something to hide.
    view->setFooterState(FooterState::Loading);
    view->setFooterVisible(false);
    EXPECT_EQ(shownLine(), "");
}

TEST(PagingGalleryFooter, OffersNoTaskPaneWhenTheSwitchIsOff)
{
    // The setting has to be in place before the view is built, because the text is read straight
    // after construction.
    const TestHost host({.settings = {{"switches/TilboOnlineChartToTilboResource", false}}});
    KTilboPagingGalleryModel model(nullptr);
    const KTilboPagingGalleryView view(&model);
    EXPECT_EQ(view.findChild<QLabel *>("view_more")->text(), "That is all.");
}

TEST_F(PagingGallery, ReportsTheFirstReadyVisibleItemOnce)
{
    QList<KTilboGalleryItem *> reported;
    QObject::connect(view, &KTilboPagingGalleryView::contentfulPaint, [&](auto *item) { reported.append(item); });
    // The last item is ready but far below the visible part, so the view must keep waiting.
    items.last()->ready = true;
    EXPECT_FALSE(sendIdle(view));

    items[1]->ready = items[2]->ready = true;
    // No idle event is sent by hand here; the view has to get its turn from the running event
    // loop.
    ASSERT_TRUE(waitUntil([&] { return !reported.isEmpty(); }));
    // A further turn reports completion and adds nothing, though items[2] is ready and visible as
    // well.
    EXPECT_TRUE(sendIdle(view));
    EXPECT_THAT(reported, testing::ElementsAre(items[1]));
}

TEST_F(PagingGallery, ReportsNoPaintOnceTheUserHasScrolled)
{
    bool reported = false;
    QObject::connect(view, &KTilboPagingGalleryView::contentfulPaint, [&] { reported = true; });
    bar->setValue(5);
    items[0]->ready = true;
    // The view answers that it is done, so it gives up waiting instead of reporting a late paint.
    EXPECT_TRUE(sendIdle(view));
    EXPECT_FALSE(reported);
}
