/*
 * Asks the host checks in turn, and the first match wins.
 */
#include "services/util/appkind.h"

#include "services/host/client.h"

AppKind appKind()
{
    if (isOrvApp())
        return AppKind::Orv;
    if (isQelApp())
        return AppKind::Qel;
    return isVyxApp() ? AppKind::Vyx : AppKind::Unknown;
}
