/*
 * Checks how the galleries fit their items to the dialog, and what the chart type gallery clears
 * away when it is destroyed: its entries in the two preview caches and an overfull picture folder.
 */
#include "legacy/thread/kthreadrunner.h"
#include "services/paths/datafolders.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "shell/gallery/kxchartscenegalleryview.h"
#include "shell/gallery/kxcharttypegalleryview.h"
#include "shell/items/previewcaches.h"
#include "support/testhost.h"

#include <QDialog>
#include <QDir>
#include <QFile>

#include <atomic>
#include <memory>

TEST(GalleryView, SizesItsItemsByTheColumnSettingAndTheDialogsWidth)
{
    TestHost host;
    KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance();
    // At a dialog width of 1475 a setting of 4 gives 5 columns, at 1476 it gives 4. The last row
    // differs from the third only in its view, which at 400 gets no extra column.
    const struct
    {
        int setting;
        int dialogWidth;
        int viewWidth;
        int columns;
    } cases[] = {{4, 1475, 1300, 5}, {4, 1476, 1300, 4}, {3, 1475, 1300, 4}, {3, 1476, 1300, 3}, {3, 1475, 400, 3}};
    for (const auto &c : cases) {
        // The state is shared and can only be toggled, so it is changed just when it differs.
        if (state->viewColumn() != c.setting)
            state->toggleViewOption();
        QDialog dialog;
        dialog.setFixedSize(c.dialogWidth, 400);
        KxChartSceneGalleryView view(&dialog);
        view.resize(c.viewWidth, 400);
        dialog.show();
        drainEvents();
        EXPECT_EQ(view.width() / view.itemSize().width(), c.columns)
            << c.setting << " at " << c.dialogWidth << " in " << c.viewWidth;
    }
}

TEST(GalleryView, TheChartTypePageLetsGoOfItsPicturesWhenItCloses)
{
    TestHost host;
    // One picture more than the folder may hold.
    QDir().mkpath(imageDir());
    // Counts from 0 to 3000, which makes 3001 empty files.
    for (int i = 0; i <= 3000; ++i)
        QFile(imageDir() + QString::number(i) + ".png").open(QIODevice::WriteOnly);
    previewImageCache().insert(imageDir() + "0.png", QImage(4, 4, QImage::Format_RGB32));
    previewIconCache().insert(imageDir() + "1.svg", QIcon());

    auto dialog = std::make_unique<QDialog>();
    new KxChartTypeGalleryView(dialog.get());
    dialog.reset();
    EXPECT_FALSE(previewImageCache().contains(imageDir() + "0.png"));
    EXPECT_FALSE(previewIconCache().contains(imageDir() + "1.svg"));

    // The default runner works through its tasks in order, so once a later one has run the folder must be gone.
    const auto after = std::make_shared<std::atomic<bool>>(false);
    // The task shares ownership of the flag, so it may still run after a wait that timed out.
    tilbo::base::KThreadRunner::postTaskTo(tilbo::base::KThreadRunnerType::Default,
                                           [after](const volatile bool &) { *after = true; }, {});
    ASSERT_TRUE(waitUntil([&] { return after->load(); }));
    EXPECT_FALSE(QFile::exists(imageDir()));
}
