#pragma once

#include "services/commands/kxonlinechartgallerycommand.h"

/// Offers templates in the quick-help bar of an ordinary chart.
class KxOnlineChartQhbCommand : public KxOnlineChartGalleryCommand
{
    Q_OBJECT
public:
    using KxOnlineChartGalleryCommand::KxOnlineChartGalleryCommand;

    KCommand *clone(QObject *host, QObject *parent) override;
    void syncCommandInfo(QWidget *widget) override;
    void update() override;

protected:
    QWidget *createExtendedWidget(QWidget *parent) override;
};
