#pragma once

#include "hullkit/kskeletonwaitingwidget.h"

/// What a plug-in's page shows while it loads: the skeleton of that name.
class KPluginLoadWidget : public KSkeletonWaitingWidget
{
    Q_OBJECT

public:
    /// The parent owns the widget.
    static KPluginLoadWidget *createPluginLoadWidget(QWidget *parent, const QString &name);
    /// The size that the plug-in's drop-down should have in this main window, which may be null.
    static QSize getTilboWidgetAdaptiveSize(const QWidget *mainWindow, const QString &name);

private:
    using KSkeletonWaitingWidget::KSkeletonWaitingWidget;
};
