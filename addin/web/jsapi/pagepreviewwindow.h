#pragma once

#include "companions/ktilbopreviewwindow.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "ktilbojsapi/ktilbocommonjsapi.h"
#include "services/document/chartpanes.h"

/// The chart core's preview window for a page, in the page's main window or else in the current one.
inline QObject *createPagePreviewWindow(KTilboCommonJsApi *page, const QString &ownerName, int mode)
{
    const auto *application = KxApplication::instance();
    KxMainWindow *window = application->findRelativeMainWindowX(page);
    return createCorePreviewWindow(window ? window : application->currentMainWindow(), page->hostWidget(), page,
                                   ownerName, mode);
}
