/*
 * Answers a request for a dialog header with a label that shows the signed-in user's name or says
 * that nobody is signed in. For another message type, a missing owner or an empty appId it returns
 * false and leaves result unchanged.
 */
#include "hullkit/koperationstrategyproxy.h"

#include "dizaver/klitelabel.h"
#include "standin/host/core/account.h"
#include "standin/host/core/hostapplication.h"

bool KOperationStrategyProxy::Invoke(int messageType, QWidget *&result, QWidget *owner, const QVariantMap &arguments)
{
    if (messageType != CreateDialogHeader || !owner || arguments.value("appId").toString().isEmpty())
        return false;

    // The stand-in's header only says who is signed in.
    auto *label = new KLiteLabel(owner);
    label->setObjectName("operationHeader");
    label->applyThemeClass("KLiteLabel-Secondary");
    label->setProperty("appId", arguments.value("appId")); // For the tests: whom the header was made for.
    const standin::Account *account = standin::HostApplication::instance()->account();
    const auto refresh = [label, account] {
        label->setText(account->isSignedIn() ? account->userName() : standin::Account::tr("Not signed in"));
    };
    // With the label as context, the connection ends when the label is destroyed, so refresh
    // cannot touch a deleted one.
    QObject::connect(account, &standin::Account::changed, label, refresh);
    refresh();
    result = label;
    return true;
}
