/*
 * Ties the command's enabled state to co-editing, and by default accepts whatever is selected as
 * chart data.
 */
#include "services/commands/kxonlinechartgallerycommand.h"

#include "services/commands/clonecommand.h"

void KxOnlineChartGalleryCommand::update()
{
    setEnabled(!isRelativeActiveDocCoop());
}

KCommand *KxOnlineChartGalleryCommand::clone(QObject *host, QObject *parent)
{
    // The copy has the static type of this, so a subclass needs its own clone() to be copied as
    // itself.
    return cloneCommand(this, host, parent);
}

bool KxOnlineChartGalleryCommand::isDataSourceValid()
{
    return true;
}

#include "moc_kxonlinechartgallerycommand.cpp"
