#include "services/state/kxonlinechartstylecontroll.h"
#include "shell/gallery/kxchartscenegalleryview.h"
#include "support/testhost.h"

#include <QDialog>

TEST(GalleryView, SizesItsItemsByTheColumnSettingAndTheDialogsWidth)
{
    TestHost host;
    KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance();
    const struct
    {
        int setting;
        int dialogWidth;
        int columns;
    } cases[] = {{4, 1475, 5}, {4, 1476, 4}, {3, 1475, 4}, {3, 1476, 3}};
    for (const auto &c : cases) {
        if (state->viewColumn() != c.setting)
            state->toggleViewOption();
        QDialog dialog;
        dialog.setFixedSize(c.dialogWidth, 400);
        KxChartSceneGalleryView view(&dialog);
        view.resize(1300, 400);
        dialog.show();
        drainEvents();
        EXPECT_EQ(view.width() / view.itemSize().width(), c.columns) << c.setting << " at " << c.dialogWidth;
    }
}
