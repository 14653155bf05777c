#include "web/jsapi/kctchartwebviewjsapibase.h"

#include "hullkit/kxchangecharttypecommand.h"
#include "services/companions/chartservice.h"
#include "services/document/fillseries.h"
#include "services/document/hostaccess.h"
#include "services/host/client.h"
#include "web/jsapi/kjscallresult.h"

/// The window's command that opens the dialog for pages, added on first use. Null when the host gives none.
static KCommand *chartTypeDialogCommand(KxMainWindow *window)
{
    constexpr char name[] = "ChartTypeDialogInvoker";
    KCommand *command = findCommandInWindow(window, name);
    if (!command) {
        command = addCommandToWindow(window, "KxChangeChartTypeCommand", name);
        if (command)
            command->setProperty("zmoCmd", isQelApp() ? "InsertNewChart" : "InsertChart");
    }
    if (auto *changeType = qobject_cast<KxChangeChartTypeCommand *>(command))
        changeType->setEmptyCellSwitchOn(canFillSeries());
    return command;
}

void KCTChartWebViewJsApiBase::openChartTypeDialog(KxWebViewJSContext &context)
{
    KCommand *command = chartTypeDialogCommand(mainWindowOf(hostWidget()));
    if (!command || !command->isEnabled())
        return setResult(context, statusMap(false));

    const QVariantMap args = parseContextArgs(context);
    const QString typeKey = args["charttype"].toString();
    IKTilboChartService *service = tilboChartService();
    command->setProperty("entrance", args["from"].toString());
    command->setProperty("opentype", service ? service->chartTypeFromName(typeKey) : 0);
    command->setProperty("charttype", typeKey);

    // The dialog may be modal, and the page may close behind it.
    const QPointer guard(this);
    command->trigger();
    if (guard)
        setResult(context, statusMap(true));
}
