/*
 * Answers a popup page's calls: it relays an action name as a signal, returns a fixed feature
 * setting and closes the enclosing dialog.
 */
#include "widgets/web/ktilbopopupjsapilegacy.h"

#include "services/objects/ancestors.h"

#include <QDialog>

void KTilboPopupJsApiLegacy::triggerAction(KxWebViewJSContext &context)
{
    // A missing "action" is emitted as an empty string.
    emit actionTriggered(parseContextArgs(context).value("action").toString());
}

void KTilboPopupJsApiLegacy::getFeatureConfig(KxWebViewJSContext &context)
{
    setResult(context, QVariantMap{{"enable_recent", true}});
}

void KTilboPopupJsApiLegacy::beforeOpenTilboResourceShop()
{
    if (auto *dialog = nearest<QDialog>(this))
        dialog->close();
}

#include "moc_ktilbopopupjsapilegacy.cpp"
