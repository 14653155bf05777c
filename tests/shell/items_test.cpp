/*
 * Checks the gallery's items by what they draw, what a pointer at fixed places does to them and
 * which requests their pictures cause. ChartItems joins a model and a view to a server that
 * answers every path with a red picture until a test scripts another answer. Tests put items in
 * with add, wait for the picture, which arrives through the event loop, and then point at the view
 * or read its pixels. DynamicItems adds a dynamic chart from the store, with its rule changed. The
 * cache and the SVG decoder are tested without the fixture.
 */
#include "services/paths/datafolders.h"
#include "services/store/storerequests.h"
#include "shell/items/kxchartpreviewer.h"
#include "shell/items/kxchartpreviewimage.h"
#include "shell/items/kxdymappreviewitem.h"
#include "shell/items/kxonlinechartstyleitem.h"
#include "shell/items/previewcaches.h"
#include "shell/items/svgthumbnail.h"
#include "support/documents.h"
#include "support/pointer.h"
#include "support/testhost.h"
#include "support/testserver.h"
#include "widgets/controls/ktilboimagelabel.h"
#include "widgets/gallery/ktilbogallerymodel.h"
#include "widgets/gallery/ktilbogalleryview.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QMovie>
#include <QToolTip>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsSupersetOf;
using Reply = TestServer::Reply;

namespace {

// Places on the first item, at its default size of 171 x 96.
constexpr QPoint Body(40, 40);
constexpr QPoint Center(85, 48);
// The three icons share a row and stand 28 apart, counted from the right: 155, 127 and 99.
constexpr QPoint PreviewIcon(155, 16);
constexpr QPoint Star(127, 16);
constexpr QPoint Warning(99, 16);
constexpr QPoint HoverButton(20, 80);

QByteArray png(Qt::GlobalColor color)
{
    // Twice the default item size in both directions.
    QImage image(342, 192, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

class ChartItems : public testing::Test
{
protected:
    explicit ChartItems(const TestHost::Setup &setup = {})
        : host(setup)
    {
        server.script("/*", Reply::ok(png(Qt::red)));
        // Room for two default items in a row: 171 + 12 + 171 is 354, while a third would need
        // 537.
        view.resize(400, 200);
        view.show();
    }

    KRecommendInfo record(const QString &file = "thumb.png") const
    {
        KRecommendInfo info;
        info.id = "7";
        // An empty file name leaves the address empty too, instead of pointing at the server's
        // root.
        info.thumbUrl = file.isEmpty() ? QString() : server.url("/" + file);
        return info;
    }

    template<typename Item = KxChartPreviewItem, typename... Arguments>
    Item *add(const Arguments &...arguments)
    {
        auto *item = new Item(&model, arguments...);
        // Decided at compile time, as other item types need not have these signals. Each signal
        // adds a word to clicks, so a test can check both which ones came and in what order.
        if constexpr (std::derived_from<Item, KxChartPreviewItem>) {
            QObject::connect(item, &Item::itemClicked, [this] { clicks << "item"; });
            QObject::connect(item, &Item::itemPreviewClicked, [this] { clicks << "preview"; });
            QObject::connect(item, &Item::itemCollectClicked, [this] { clicks << "collect"; });
        }
        model.addElement(item);
        return item;
    }

    static KxChartPreviewImage *picture(const KxChartPreviewItem *item) { return item->previewer()->displayImage(); }
    // Renders the view anew at each call, so it can be polled inside waitUntil.
    QColor colorAt(const QPoint &pos) { return view.grab().toImage().pixelColor(pos); }
    /// Whether the area shows anything but the colour of its top-left corner, such as a text or an icon.
    bool hasInk(const QRect &area)
    {
        const QImage shot = view.grab(area).toImage();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y) != shot.pixelColor(0, 0))
                    return true;
            }
        }
        return false;
    }
    /// The same along a row of the first item.
    bool hasInkOnRow(int y) { return hasInk({0, y, 171, 1}); }
    QString tooltipAt(const QPoint &pos)
    {
        // The text is the application's current tool tip, and is empty while none is shown.
        restPointer(&view, pos);
        return QToolTip::text();
    }

    // The order matters at the end: the view goes before the model it shows, and both before the
    // server and the host.
    TestHost host;
    TestServer server;
    KTilboGalleryModel model{nullptr};
    KTilboGalleryView view{&model};
    QStringList clicks;
};

QDialog *visiblePopup()
{
    // The popup is a window of its own, so it is sought among the top-level widgets and known by
    // its content widget. A hidden popup does not count, even if it still exists.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->findChild<QWidget *>("contentWidget"))
            return qobject_cast<QDialog *>(widget);
    }
    return nullptr;
}

} // namespace

TEST(LruCache, DropsWhatWasLeastRecentlyInsertedOrFetched)
{
    KxLruCache<int> cache(3);
    for (const char *key : {"a", "b", "c"})
        cache.insert(key, 1);
    cache.get("a");
    // Storing a key again replaces its value without taking a new place, so nothing is dropped. It
    // also renews the key: from oldest to newest the order is now c, a, b, which is why d pushes
    // out c.
    cache.insert("b", 2);
    EXPECT_TRUE(cache.contains("c"));

    cache.insert("d", 1);
    EXPECT_FALSE(cache.contains("c"));
    EXPECT_EQ(cache.get("a"), 1);
    EXPECT_EQ(cache.get("b"), 2);
}

TEST_F(ChartItems, ThumbnailsAreDownloadedOnceAndOnlyWhenOnScreen)
{
    server.script("/vector.SVG", Reply::ok("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 9'>"
                                           "<rect width='16' height='9' fill='#0000ff'/></svg>"));
    // Just one row high, so the third item falls below the visible part and must not be requested.
    view.resize(400, 96);
    const auto *raster = add(record(), true);
    add(record("vector.SVG"), true);
    add(record("below.png"), true);

    // The second item starts at 171 + 12, hence the shift of 183.
    ASSERT_TRUE(waitUntil([&] { return colorAt(Center) == Qt::red && colorAt(Center + QPoint(183, 0)) == Qt::blue; }));
    EXPECT_TRUE(raster->isPreviewReady());
    EXPECT_NE(colorAt({177, Center.y()}), Qt::blue) << "items stand 12 dp apart";
    EXPECT_NE(colorAt({0, 0}), Qt::red) << "the corners are round";
    EXPECT_NE(colorAt({Center.x(), 0}), Qt::red) << "a border";
    EXPECT_EQ(server.count(), 2);

    // With its file gone, the picture is fetched again at the next paint, which makes a second
    // request for the same address.
    QFile::remove(picture(raster)->localPath());
    view.update();
    EXPECT_TRUE(waitUntil([&] { return server.count("/thumb.png") == 2 && raster->isPreviewReady(); }));
}

TEST(SvgThumbnail, KeepsItsProportionsAtEverySize)
{
    const QTemporaryDir folder;
    const QString path =
        writeFile(folder.filePath("square.svg"), "<svg viewBox='0 0 9 9'><rect width='9' height='9'/></svg>");
    // The drawing is square and the size is not: at 40 x 20 it fills x from 10 to 30, at 200 x 100
    // from 50 to 150. So the middle is black and the left edge stays transparent. The larger size
    // shows that this also holds beyond the size asked for here.
    const QIcon icon = decodeSvgThumbnail(path, {40, 20});
    for (const QSize size : {QSize(40, 20), QSize(200, 100)}) {
        const QImage picture = icon.pixmap(size).toImage();
        ASSERT_EQ(picture.size(), size);
        EXPECT_EQ(picture.pixelColor(picture.rect().center()), Qt::black);
        EXPECT_EQ(picture.pixelColor(0, size.height() / 2).alpha(), 0);
    }
    EXPECT_TRUE(decodeSvgThumbnail(writeFile(path, "<svg"), {40, 20}).isNull());
}

TEST_F(ChartItems, MoreThumbnailsThanTheCacheHoldsDoNotRepaintForEver)
{
    struct PaintCounter : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
        int paints = 0;
    } counter;
    QList<KxChartPreviewItem *> items;
    for (int i = 0; i < 35; ++i) {
        items << add(record(QString("%1.png").arg(i)), true);
        // Small enough for all 35 to be on screen, as a thumbnail is loaded only there.
        items.last()->setSizeHint({40, 24});
    }
    ASSERT_TRUE(waitUntil([&] { return std::ranges::all_of(items, &KxChartPreviewItem::isPreviewReady); }));

    // This paint may ask for pictures that the cache has dropped. The filter comes in only after
    // the events it caused are done, so a paint counted later would mean that loading and painting
    // keep setting each other off.
    view.repaint();
    drainEvents();
    view.installEventFilter(&counter);
    drainEvents();
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(ChartItems, ClicksAndTooltipsGoByTheSubIcon)
{
    auto *item = add(record(), true);
    ASSERT_TRUE(waitUntil([&] { return item->isPreviewReady(); }));
    for (const QPoint &pos : {Star, PreviewIcon, Body, HoverButton})
        clickPointer(&view, pos);
    EXPECT_THAT(clicks, ElementsAre("collect", "preview", "item", "item"));

    EXPECT_EQ(tooltipAt(HoverButton), "");
    EXPECT_EQ(tooltipAt(Star), "collect");
    EXPECT_EQ(tooltipAt(PreviewIcon), "preview");
    // The tool tip follows the record as it is at that moment, without the item being set up
    // again.
    item->recommendInfo().collected = true;
    EXPECT_EQ(tooltipAt(Star), "cancel collect");
}

TEST_F(ChartItems, SubIconsAreDrawnAndHitOnTheLeftInARightToLeftLayout)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto *item = add(record(), true);
    ASSERT_TRUE(waitUntil([&] { return item->isPreviewReady(); }));
    // Mirrors a place across the whole view, as the first item now stands at the right end. In a
    // view 400 wide the star moves from 127 to 272; the 1 is there because pixels count from 0.
    const auto mirrored = [&](const QPoint &pos) { return QPoint(view.width() - 1 - pos.x(), pos.y()); };

    clickPointer(&view, mirrored(Star));
    clickPointer(&view, mirrored(PreviewIcon));
    EXPECT_THAT(clicks, ElementsAre("collect", "preview"));
    EXPECT_EQ(colorAt(mirrored(Star + QPoint(0, 9))), Qt::white);
}

TEST_F(ChartItems, ASpinnerReplacesTheHoverDecorations)
{
    auto *item = add<KxDychartPreviewItem>(record());
    constexpr QPoint Badge(162, 81);
    ASSERT_TRUE(waitUntil([&] { return colorAt(Body) == Qt::red; }));
    // The thumbnail is pure red, 255, so a lower value means that something darker covers it.
    EXPECT_LT(colorAt(Badge).red(), 160) << "a dynamic chart wears its badge until hovered";
    movePointer(&view, Body);
    // The badge's place now looks like the bare body, so the badge is gone, while the button and
    // the star stand out from it.
    EXPECT_EQ(colorAt(Badge), colorAt(Body));
    EXPECT_NE(colorAt(Body), Qt::red) << "the veil";
    EXPECT_NE(colorAt(HoverButton), colorAt(Body));
    EXPECT_NE(colorAt(Star), colorAt(Body));

    item->setLoading(true);
    // Pure red in all three places means that veil, star and button are gone.
    EXPECT_EQ(colorAt(Body), Qt::red);
    EXPECT_EQ(colorAt(Star), Qt::red);
    EXPECT_EQ(colorAt(HoverButton), Qt::red);
    const QImage first = view.grab().toImage();
    // Two shots that differ without any input show that the spinner turns.
    EXPECT_TRUE(waitUntil([&] { return view.grab().toImage() != first; }));
}

TEST_F(ChartItems, AFailedThumbnailOnlyRetriesAndOnlyFromItsButton)
{
    server.script("/thumb.png", Reply::status(404));
    const auto *item = add(record(), true);
    ASSERT_TRUE(waitUntil([&] { return picture(item)->isFailed(); }));

    // From here on a request would succeed, so a picture that is still failed after the next two
    // clicks proves that they did not start one.
    server.unscript("/thumb.png");
    EXPECT_TRUE(hasInk({Center - QPoint(8, 8), QSize(16, 16)})) << "the retry button";
    clickPointer(&view, Body);
    clickPointer(&view, Star);
    view.repaint();
    EXPECT_TRUE(picture(item)->isFailed());

    clickPointer(&view, Center);
    EXPECT_TRUE(item->isLoading());
    ASSERT_TRUE(waitUntil([&] { return item->isPreviewReady(); }));
    EXPECT_FALSE(item->isLoading());
    // The click on the retry button is used up by it, and the failed item did not report the
    // earlier ones either.
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(ChartItems, RetryingWithoutAnAddressLeavesNoSpinner)
{
    const auto *item = add(record({}), true);
    ASSERT_TRUE(waitUntil([&] { return picture(item)->isFailed(); }));
    // With nothing to request, no answer would ever end the loading state, so the click must not
    // begin it.
    clickPointer(&view, Center);
    EXPECT_FALSE(item->isLoading());
}

TEST_F(ChartItems, ItemsMayGoWhileTheirPicturesAreUnderWay)
{
    // The server holds its answers back until release(), so the items can be removed while the
    // requests are open.
    server.script("/*", Reply::ok(png(Qt::red)).held());
    KRecommendInfo animated = record();
    animated.gifUrl = server.url("/film.gif");
    add(animated, true);
    add<KxOnlineChartStyleItem>(record("style.png"));
    movePointer(&view, Body);
    // The thumbnail, the style's picture and the film, which is asked for because the pointer
    // rests on the first item.
    ASSERT_TRUE(waitUntil([&] { return server.count() == 3; }));

    model.clear();
    server.release();
    // The downloads still end as files although nobody shows them. The events drained afterwards
    // give late callbacks the chance to run without their items.
    EXPECT_TRUE(waitUntil([] { return QDir(imageDir()).entryList({"*.png", "*.gif"}).size() == 3; }));
    drainEvents();
}

TEST_F(ChartItems, APresetShowsItsOwnPictureAndHasNoStar)
{
    auto *item = add(KRecommendInfo(), false);
    clickPointer(&view, Body);
    EXPECT_TRUE(clicks.isEmpty()) << "a placeholder takes no clicks";

    item->setPreset(true);
    item->setRecommendInfo(record());
    EXPECT_TRUE(hasInkOnRow(Center.y())) << "it says that it has no picture";
    item->setImage(QImage::fromData(png(Qt::green)));
    clickPointer(&view, Star);
    EXPECT_THAT(clicks, ElementsAre("item"));
    // Green without red is the picture itself. A white star would have equal parts of both and a
    // difference of 0.
    EXPECT_GT(colorAt(Star).green() - colorAt(Star).red(), 200);

    // At 90 wide the label no longer fits, and only then does the button have a tool tip.
    item->setSizeHint({90, 96});
    view.repaint();
    EXPECT_EQ(tooltipAt(HoverButton), "Insert Preset Chart") << "an elided label is spelt out";
    // The record has an address, but a preset does not download from it.
    EXPECT_EQ(server.count(), 0);
}

TEST_F(ChartItems, AStyleTakesClicksOnceItHasAPicture)
{
    server.script("/missing.png", Reply::status(404));
    server.script("/damaged.png", Reply::ok("not a picture"));
    const auto *missing = add<KxOnlineChartStyleItem>(record("missing.png"));
    ASSERT_TRUE(waitUntil([&] { return server.count("/missing.png") > 0; }));
    const auto *damaged = add<KxOnlineChartStyleItem>(record("damaged.png"));
    const auto *good = add<KxOnlineChartStyleItem>(record());
    // A damaged file still makes the style clickable, with an icon that is not null, whereas the
    // one whose request failed stays out of use.
    ASSERT_TRUE(waitUntil([&] { return damaged->isClickable() && good->isClickable(); }));

    EXPECT_FALSE(damaged->styleIcon().pixmap(16).isNull());
    // Three styles of 140 need 420 and the view has 400, so the good one starts the second row, at
    // y 86. Its middle is 42 further down.
    EXPECT_EQ(colorAt({70, 86 + 42}), Qt::red);
    EXPECT_EQ(colorAt({70, 86 + 7}), Qt::red) << "styles are 140 x 84, with a margin of 6";
    EXPECT_FALSE(missing->isTriggerable());
    // Still one request after the later paints, so a style does not try again by itself.
    EXPECT_EQ(server.count("/missing.png"), 1);
}

/// With a dynamic chart of the real store, whose rule no data can meet.
class DynamicItems : public ChartItems
{
protected:
    explicit DynamicItems(const QString &app = "qel")
        : ChartItems({.app = app, .store = true})
    {}
    void SetUp() override
    {
        // The answer comes later through the callback, which keeps the first dynamic chart of the
        // page. The page must contain one, as the result of the search is dereferenced at once.
        requestChartPageFloor("clustered-column", 0, 1, 10,
                              [this](const QString &, const QList<KRecommendInfo> &list, int) {
                                  dynamic = *std::ranges::find(list, int(KRecommendInfo::DynamicChart),
                                                               &KRecommendInfo::type);
                              },
                              {});
        ASSERT_TRUE(waitUntil([&] { return !dynamic.id.isEmpty(); }));
        // Asks for 99 series or more, so the chart never suits the data. Tests that need a fitting
        // rule set their own.
        dynamic.ruleList = "series>=99";
    }

    KRecommendInfo dynamic;
};

TEST_F(DynamicItems, TheGifPlaysWhileHovered)
{
    const auto *item = add<KxDychartPreviewItem>(dynamic);
    ASSERT_TRUE(waitUntil([&] { return item->isPreviewReady(); }));
    // The movie is made on hovering, so an item that has only been shown has none.
    EXPECT_FALSE(item->findChild<QMovie *>());

    movePointer(&view, Body);
    view.repaint();
    const auto *movie = item->findChild<QMovie *>();
    ASSERT_TRUE(movie);
    ASSERT_TRUE(waitUntil([&] { return movie->currentFrameNumber() > 0; }));
    const QImage frame = view.grab().toImage();
    EXPECT_TRUE(waitUntil([&] { return view.grab().toImage() != frame; }));

    // Hiding the view has to stop the movie, though the pointer never left the item.
    view.hide();
    EXPECT_TRUE(waitUntil([&] { return movie->state() == QMovie::NotRunning; }));
}

TEST_F(DynamicItems, TheWarningShowsExampleDataAndPassesClicksOn)
{
    add<KxDychartPreviewItem>(dynamic);
    restPointer(&view, Warning);
    // A QPointer, so that the end of the test can tell a destroyed popup from a hidden one.
    const QPointer popup = visiblePopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->pos(), view.mapToGlobal(QPoint(88 - 10, 26)));
    QStringList texts;
    for (const QLabel *label : popup->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_THAT(texts, IsSupersetOf({"This chart is not suitable for the selected data.", "Data Structure Example:"}));
    const auto *example = popup->findChild<KTilboImageLabel *>();
    EXPECT_TRUE(waitUntil([&] { return example->currentPage() == KTilboImageLabel::Page::Picture; }));
    EXPECT_TRUE(QFile::exists(dataFilePathForUrl(dynamic.demoDataUrl, "dsRule")))
        << "examples have a folder of their own";

    EXPECT_EQ(tooltipAt(Star), "collect");
    EXPECT_FALSE(visiblePopup());
    restPointer(&view, Warning);
    // The same window comes back after being hidden, rather than a new one for each hover.
    EXPECT_EQ(visiblePopup(), popup);
    movePointer(&view, {300, 150});
    EXPECT_FALSE(visiblePopup()) << "the mouse left the item";
    restPointer(&view, Warning);
    EXPECT_EQ(visiblePopup(), popup);

    clickPointer(&view, Warning);
    EXPECT_THAT(clicks, ElementsAre("item"));
    // The popup goes with its item.
    model.clear();
    EXPECT_FALSE(popup);
}

TEST_F(DynamicItems, NoPopupForAMapOrARuleThatFits)
{
    ASSERT_FALSE(dynamic.name.isEmpty());
    add<KxDymapPreviewItem>(dynamic);
    // Row 85, as 23 / 2 is 11 in whole numbers: the middle of a strip 23 high at the bottom of the
    // item.
    EXPECT_TRUE(waitUntil([&] { return hasInkOnRow(96 - 23 / 2); })) << "a map has its name under it";
    dynamic.ruleList = "series>=1";
    add<KxDychartPreviewItem>(dynamic);
    // The first place is on the map, built with the rule that cannot be met. The second is 183
    // further right, on the chart whose rule of one series fits.
    for (const QPoint &pos : {Warning, Warning + QPoint(183, 0)}) {
        restPointer(&view, pos);
        EXPECT_FALSE(visiblePopup());
    }
}

struct DynamicItemsOnASlide : DynamicItems
{
    DynamicItemsOnASlide()
        : DynamicItems("vyx")
    {}
};

TEST_F(DynamicItemsOnASlide, NeverWarn)
{
    // The rule is still the one that cannot be met, so the absence of a popup is due to the app.
    add<KxDychartPreviewItem>(dynamic);
    restPointer(&view, Warning);
    EXPECT_FALSE(visiblePopup());
}
