#pragma once

#include "services/commands/kxonlinechartgallerycommand.h"

/// Supplies the Insert Chart dialog with its favourites (pocket), recent charts (inline) and chart-type (extended)
/// pages, and adds the add-in's controls once the dialog is set up.
class KxChartDlgOnlineChartCommand : public KxOnlineChartGalleryCommand
{
    Q_OBJECT

public:
    KxChartDlgOnlineChartCommand(KxMainWindow *mainWindow, QObject *parent);

    KCommand *clone(QObject *host, QObject *parent) override;

public slots:
    /// For a signal of the dialog.
    void onDialogAfterInitialize();
    /// For a signal of the chart-type page.
    void onFloorLoadFinish();

protected:
    QWidget *createPocketWidget(QWidget *parent) override;
    QWidget *createInlineWidget(QWidget *parent) override;
    QWidget *createExtendedWidget(QWidget *parent) override;
};
