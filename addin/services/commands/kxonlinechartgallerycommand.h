#pragma once

#include "hullkit/kxgallerycommand.h"

/// The base of the gallery commands that show the store. It is disabled while the document is being co-edited.
/// The host creates and owns the commands.
class KxOnlineChartGalleryCommand : public KxGalleryCommand
{
    Q_OBJECT
public:
    using KxGalleryCommand::KxGalleryCommand;

    void update() override;
    KCommand *clone(QObject *host, QObject *parent) override;

    /// Whether the selection can feed a chart. The command's pages ask before they insert one.
    virtual bool isDataSourceValid();
};
