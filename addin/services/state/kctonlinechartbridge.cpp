#include "services/state/kctonlinechartbridge.h"

#include "dizaver/kxcommonjsapi.h"
#include "services/companions/modules.h"
#include "services/host/telemetrysender.h"

#include <QCoreApplication>

static void reportGuidePopupDisplay()
{
    postTelemetryEvent("tilbo_popup_display", {{"mod_name", QCoreApplication::applicationName()},
                                               {"app_id", "tilbo_chart"},
                                               {"app_ver", moduleFileVersion(addinAddress())},
                                               {"name", "guide_popup"},
                                               {"show", "0"},
                                               {"reason", "0"}});
}

bool KCTOnlineChartBridge::event(QEvent *event)
{
    if (event->type() != KCTOnlineChartShowRemindDlgEvent::EventType)
        return QObject::event(event);

    // The reminder is never shown; telemetry and the page are both told so.
    reportGuidePopupDisplay();
    const auto *request = static_cast<KCTOnlineChartShowRemindDlgEvent *>(event);
    if (request->page && !request->callback.isEmpty())
        request->page->callbackToJS(request->callback, dizaver::KxCommonJsApi::formatResult(false));
    return true;
}
