#pragma once

#include "ktilbojsapi/ktilbohoverhandler.h"

namespace tilbo {

/// The host's side of the template store.
class KLiteTilboCoreMgr
{
public:
    /// Null without an application.
    static KLiteTilboCoreMgr *GetTilboCore();

    /// A new child of parent, registered with the page's interface object under the name.
    KTilboHoverHandler *createHoverHandler(const QString &name, QObject *parent, KxWebViewJSApiHandler *page);

private:
    KLiteTilboCoreMgr() = default;
};

} // namespace tilbo
