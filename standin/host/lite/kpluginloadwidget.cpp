/*
 * Creates the load widget and derives its size from theme limits and the main window's height.
 */
#include "hullkit/kpluginloadwidget.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"

#include <algorithm>

KPluginLoadWidget *KPluginLoadWidget::createPluginLoadWidget(QWidget *parent, const QString &name)
{
    return new KPluginLoadWidget(parent, name);
}

QSize KPluginLoadWidget::getTilboWidgetAdaptiveSize(const QWidget *mainWindow, const QString &name)
{
    // The theme class "KPluginLoadWidget-<name>" may give a plug-in limits of its own.
    const auto length = [&](const char *property) {
        return dp(KDrawHelper::getHintFromTheme("KPluginLoadWidget-" + name, property,
                                                KDrawHelper::getHintFromTheme("KPluginLoadWidget", property)));
    };
    const int room = mainWindow ? mainWindow->height() - length("window-reserve") : 0;
    // The height left after the reserve is held between the limits. With a reserve of 100 and
    // limits of 300 and 600, windows of 350, 500 and 900 give 300, 400 and 600; no window gives
    // the minimum.
    return {length("width"), std::max(length("min-height"), std::min(room, length("max-height")))};
}

#include "hullkit/moc_kpluginloadwidget.cpp"
