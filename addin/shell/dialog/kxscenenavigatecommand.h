#pragma once

#include "services/commands/kxonlinechartgallerycommand.h"

/// Supplies the Insert Chart dialog with its map (pocket) and scene (extended) pages, and with the scene navigation.
class KxSceneNavigateCommand : public KxOnlineChartGalleryCommand
{
    Q_OBJECT

public:
    using KxOnlineChartGalleryCommand::KxOnlineChartGalleryCommand;

    KCommand *clone(QObject *host, QObject *parent) override;

public slots:
    /// The object is the dialog or lies in it.
    void onInitSceneNav(QObject *object);

protected:
    QWidget *createPocketWidget(QWidget *parent) override;
    QWidget *createExtendedWidget(QWidget *parent) override;
};
