#pragma once

#include "services/commands/kxonlinechartgallerycommand.h"

/// Offers templates in the quick-help bar of a web chart.
class KxOnlineWebchartQhCommand : public KxOnlineChartGalleryCommand
{
    Q_OBJECT
public:
    using KxOnlineChartGalleryCommand::KxOnlineChartGalleryCommand;

    KCommand *clone(QObject *host, QObject *parent) override;
    void update() override;

protected:
    QWidget *createExtendedWidget(QWidget *parent) override;
};
