#pragma once

#include "services/commands/kxonlinechartgallerycommand.h"

/// Offers templates in the quick-help bar of a dynamic chart, unless that is a map.
class KxOnlineDychartQhCommand : public KxOnlineChartGalleryCommand
{
    Q_OBJECT
public:
    using KxOnlineChartGalleryCommand::KxOnlineChartGalleryCommand;

    KCommand *clone(QObject *host, QObject *parent) override;
    void update() override;

protected:
    QWidget *createExtendedWidget(QWidget *parent) override;
};
