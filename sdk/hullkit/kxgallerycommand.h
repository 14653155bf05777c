#pragma once

#include "hullkit/kgallerycommand.h"
#include "hullkit/kxlegacycommandbase.h"

using KxLegacyCommandBase_KGalleryCommand = KxLegacyCommandBase<KGalleryCommand>;

/// A gallery command of a document window.
class KxGalleryCommand : public KxLegacyCommandBase_KGalleryCommand
{
    Q_OBJECT
public:
    KxGalleryCommand(KxMainWindow *mainWindow, QObject *parent);

    void update() override;

protected:
    void zmoUpdate(IActionTarget *target) override;
};
