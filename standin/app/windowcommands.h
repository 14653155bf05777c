#pragma once

#include "hullkit/kcommandfactory.h"

namespace standin {

class MainWindow;

/// Gives the window "Save", "Undo", "Redo", "InsertChart", "WebChartGallery" and "EditChartData", with their shortcuts.
void addWindowCommands(MainWindow *window);

/// While it lives, the factory makes "KxChangeChartTypeCommand"s, which open their window's Insert Chart dialog.
class ChartDialogCommandItem : public KCommandFactoryItemBase
{
public:
    ChartDialogCommandItem();
    ~ChartDialogCommandItem() override;

    KCommand *create(QObject *host, QObject *parent) override;
};

} // namespace standin
