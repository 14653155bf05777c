/*
 * Tests the gallery view against a model and items that count what is asked of them. The items
 * report a fixed size, so the expected indexes and positions follow from a grid with a pitch of
 * 100 by 50 pixels. Most tests call show() first, which puts the view into a scroll area and waits
 * for the first painting; then they scroll, point, click or change the model and compare the
 * painted cells, layouts and indexes.
 */
#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerycommand.h"
#include "hullkit/kgallerymodelabstractitem.h"
#include "hullkit/kgalleryview.h"
#include "support/pointer.h"
#include "support/printers.h"
#include "support/wait.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

namespace {

struct Model : KGalleryAbstractModel
{
    // Returning true marks the fetch as done, so fetchItems() does not come back here until
    // clear() makes the model dirty again.
    bool prepareItems() override
    {
        ++fetches;
        return true;
    }
    bool hasCustomTooltip() const override { return true; }
    void showTooltip(const QRect &rect) override { tooltipRect = rect; }

    int fetches = 0;
    QRect tooltipRect;
    std::set<int> painted;
    int sizeQueries = 0;
};

struct Item : KGalleryModelAbstractItem
{
    explicit Item(Model *model)
        : KGalleryModelAbstractItem(model)
        , model(model)
    {
        setHSpace(10);
        setVSpace(10);
    }
    // Counting the calls exposes any layout pass, since laying out has to ask for sizes.
    QSize sizeHint() const override
    {
        ++model->sizeQueries;
        return {90, 40};
    }
    void drawItem(QPainter &, const QRect &, KGalleryViewType) override { model->painted.insert(model->indexOf(this)); }

    Model *model;
};

/// Three cells to a row, and two rows on show.
class GalleryFramework : public testing::Test
{
protected:
    // Three cells need 3*90 + 2*10 = 290 of the 300 pixels, and two rows need 40 + 10 + 40 = 90 of
    // the 100. The width is fixed before the height is read because the number of rows depends on
    // it. Draining afterwards keeps late paint events out of later measurements.
    void show(int count)
    {
        for (int i = 0; i < count; ++i)
            model.addElement(new Item(&model));
        view->setFixedWidth(300);
        view->setFixedHeight(view->sizeHint().height());
        // Without a frame, the area's coordinates match those of its viewport, which the tooltip
        // test relies on.
        area.setFrameShape(QFrame::NoFrame);
        area.setWidget(view);
        area.resize(340, 100);
        area.show();
        ASSERT_TRUE(waitUntil([&] { return !model.painted.empty(); }));
        drainEvents();
    }
    std::set<int> paintedAfter(const std::function<void()> &action)
    {
        model.painted.clear();
        action();
        EXPECT_TRUE(waitUntil([&] { return !model.painted.empty(); }));
        return model.painted;
    }
    QPoint centerOf(int index) const { return view->element(index)->geometry().center(); }

    // Declared before the area, so it is destroyed after the area and the view that the area owns.
    Model model;
    QScrollArea area;
    KGalleryView *view = new KGalleryView(&model);
};

} // namespace

TEST_F(GalleryFramework, WorksOnlyOnTheCellsThatAreExposedOrChanged)
{
    show(2000);
    EXPECT_THAT(model.painted, ElementsAre(0, 1, 2, 3, 4, 5));

    model.sizeQueries = 0;
    // Row 500 starts at 500*50 pixels, and its first cell is 500*3 = 1500.
    EXPECT_THAT(paintedAfter([&] { area.verticalScrollBar()->setValue(500 * 50); }),
                ElementsAre(1500, 1501, 1502, 1503, 1504, 1505));
    EXPECT_THAT(paintedAfter([&] { emit model.element(1504)->statusChanged(); }), ElementsAre(1504));
    EXPECT_THAT(paintedAfter([&] { movePointer(view, centerOf(1502)); }), ElementsAre(1502));
    EXPECT_EQ(model.sizeQueries, 0);
}

TEST_F(GalleryFramework, LaysOutOnceAfterABurstOfChanges)
{
    show(3);
    const QSignalSpy layouts(view, &KGalleryView::viewPortChanged);
    model.sizeQueries = 0;
    for (int i = 0; i < 47; ++i) {
        model.addElement(new Item(&model));
        emit model.element(i)->changed();
        emit model.element(i)->statusChanged();
    }
    drainEvents();
    EXPECT_EQ(layouts.size(), 1);
    // 3 + 47 items are each measured once, although every round announces several changes.
    EXPECT_EQ(model.sizeQueries, 50);
}

TEST_F(GalleryFramework, FetchesOnlyWhileDirty)
{
    model.fetchItems();
    model.fetchItems();
    EXPECT_EQ(model.fetches, 1);
    model.clear();
    model.fetchItems();
    EXPECT_EQ(model.fetches, 2);
}

TEST_F(GalleryFramework, AClickNeedsPressAndReleaseOnOneCellAndReachesTheCommand)
{
    KGalleryCommand command(nullptr, nullptr);
    command.setDataSource(&model);
    const QSignalSpy clicks(&command, &KGalleryCommand::sigIndexCliked);
    show(6);

    // At x 95 the pointer is in the gap between cell 0, which ends at 90, and cell 1, which starts
    // at 100.
    clickPointer(view, QPoint(95, 20));
    QTest::mousePress(view, Qt::LeftButton, {}, centerOf(0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, centerOf(1));
    EXPECT_TRUE(clicks.isEmpty());

    clickPointer(view, centerOf(4));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0], 4);
    EXPECT_TRUE(model.element(4)->isChecked());
}

TEST_F(GalleryFramework, HoverFollowsScrollingAndTooltipsAreInScreenCoordinates)
{
    show(30);
    area.move(200, 300);
    drainEvents();
    movePointer(view, centerOf(1));
    area.verticalScrollBar()->setValue(100);
    // The pointer stays still while the content moves up by two rows, so the cell under it changes
    // from 1 to 1 + 2*3 = 7.
    ASSERT_TRUE(waitUntil([&] { return model.getHoveredIndex() == 7; }));
    EXPECT_FALSE(model.element(1)->isHovered());

    restPointer(view, centerOf(7));
    EXPECT_EQ(model.tooltipRect, QRect(area.mapToGlobal(QPoint(100, 0)), QSize(90, 40)));

    area.hide();
    EXPECT_EQ(model.getHoveredIndex(), -1);
}

TEST_F(GalleryFramework, KeysMoveTheHoverIntoViewAndClick)
{
    show(20);
    // Right, Down, Down lead from cell 0 to 1, 4 and 7, so the opening Down and Up have to end on
    // 0. Row 2 starts at 100, below the visible part, and must be scrolled in.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(view, key);
    EXPECT_EQ(model.currentIndex(), 7);
    EXPECT_TRUE(view->visibleRegion().boundingRect().contains(view->element(7)->geometry()));
}

TEST_F(GalleryFramework, RowsStartOnTheRightInARightToLeftLayout)
{
    view->setLayoutDirection(Qt::RightToLeft);
    show(4);
    EXPECT_EQ(view->element(0)->geometry(), QRect(210, 0, 90, 40));
    EXPECT_EQ(view->indexAt(QPoint(250, 60)), 3);
}

TEST_F(GalleryFramework, IndexesFollowWhenItemsGo)
{
    show(6);
    KGalleryModelAbstractItem *last = model.element(5);
    model.setCurrentIndex(5);
    model.setHoveredIndex(2);
    // Taking out item 0 moves the hovered item to index 1, where the next line deletes it, so the
    // hover is lost. The current item moves from 5 to 4 to 3, and four items remain.
    model.removeElement(0);
    delete model.element(1);

    EXPECT_EQ(model.indexOf(last), 3);
    EXPECT_EQ(model.currentIndex(), 3);
    EXPECT_EQ(model.getHoveredIndex(), -1);
    EXPECT_EQ(view->element(4), nullptr);
    EXPECT_EQ(view->indexAt(QPoint(150, 60)), -1);
}
