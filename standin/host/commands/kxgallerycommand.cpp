#include "hullkit/kxgallerycommand.h"

KxGalleryCommand::KxGalleryCommand(KxMainWindow *mainWindow, QObject *parent)
    : KxLegacyCommandBase_KGalleryCommand(mainWindow, parent)
{}

void KxGalleryCommand::update()
{
    legacyUpdate();
}

void KxGalleryCommand::zmoUpdate(IActionTarget *)
{
    // A gallery's choices follow the target's state, so its controls have to look again.
    if (dataSource())
        notifyChanged();
}

#include "hullkit/moc_kxgallerycommand.cpp"
