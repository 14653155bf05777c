/*
 * Turns requests for panes and windows into calls on the chart core, whose string parameters
 * choose what is shown. The two panes open on the current main window, the preview on the window
 * it is given. The core is asked for anew on each call, so a request that failed for lack of it
 * may succeed later.
 */
#include "services/document/chartpanes.h"

#include "companions/iktilbocore.h"
#include "companions/ktilbopreviewwindow.h"
#include "hullkit/kxapplication.h"
#include "hullkit/vorustyle.h"
#include "services/companions/companions.h"
#include "services/host/client.h"

bool openChartTaskPane(const QString &keyword, const QString &entry)
{
    KxMainWindow *window = KxApplication::instance()->currentMainWindow();
    IKTilboCore *core = tilboCore();
    if (!core || !core->canOpenTaskPane(window))
        return false;

    // The keyword "pie" gives "task-search:chart:pie"; an empty one gives plain "task-chart".
    const QString action = keyword.isEmpty() ? "task-chart" : "task-search:chart:" + keyword;
    return core->openTaskPane(window, {{"entry", entry}, {"action", action}});
}

bool openChartProcessPane(const QString &firstEntry, const QString &secondEntry)
{
    IKTilboCore *core = tilboCore();
    IKTilboPaneService *panes = core ? core->paneService() : nullptr;
    if (!panes)
        return false;

    // "autoPop" is true for the first entries "task_auto" and "proce" alone, so isTaskAutoChart()
    // sets it and a call with another first entry does not.
    const QVariantMap params{
        {"pluginName", PluginName},
        {"targetid", "TpTilboChartProcess"},
        {"func", "tilbo_infeature"},
        {"second_func", "chart"},
        {"first_entry", firstEntry},
        {"second_entry", secondEntry},
        {"autoPop", firstEntry == "task_auto" || firstEntry == "proce"},
    };
    return panes->openPane(KxApplication::instance()->currentMainWindow(), params);
}

bool isTaskAutoChart()
{
    // The answer tells whether the pane opened, not whether some mode is on.
    return openChartProcessPane("task_auto", "task_auto_chart");
}

QObject *createCorePreviewWindow(QWidget *mainWindow, QWidget *parent, QObject *jsApi, const QString &ownerName,
                                 int value)
{
    // Sizes before DPI scaling; at a factor of 1.5 the width of 374 becomes 561. The window
    // exceeds the picture by 16 across and 74 down, so change the two together.
    constexpr QSize windowSize(374, 275);
    constexpr QSize pictureSize(358, 201);

    IKTilboCore *core = tilboCore();
    if (!core)
        return nullptr;

    KxCorePreviewConfig config;
    config.mode = value;
    config.ownerName = ownerName;
    config.option = "V2_default_id_visible";
    config.windowSize = VORUStyle::dpiScaledSize(windowSize);
    config.pictureSize = VORUStyle::dpiScaledSize(pictureSize);
    return core->createPreviewWindow(mainWindow, core->previewHost(parent, jsApi), config);
}
