/*
 * Ties the legacy account area to its account: it subscribes to user changes, filters the avatar's
 * events and supplies the popup panel through createPanel().
 */
#include "widgets/account/ktilbouserinfowidgetlegacy.h"

#include "companions/iktilbocorelite.h"
#include "services/companions/companions.h"
#include "widgets/account/ktilbouseravatar.h"
#include "widgets/web/ktilbopopupwebwidgetlegacy.h"

KTilboUserInfoWidgetLegacy::KTilboUserInfoWidgetLegacy(QWidget *parent)
    : KTilboUserInfoBase(parent, tr("pleaselogin"), {-400, 10})
{
    // Without an account there is nothing to subscribe to, and the widget is still built.
    if (IKTilboAccount *account = tilboAccount())
        account->connectUserInfoChanged(this, SLOT(onLoginStatusChanged()));
    avatar()->installEventFilter(this);
}

KTilboPopupWebBase *KTilboUserInfoWidgetLegacy::createPanel(const QString &url)
{
    auto *panel = new KTilboPopupWebWidgetLegacy(this, url, panelName);
    panel->setWindowSize({500, 207});
    return panel;
}

#include "moc_ktilbouserinfowidgetlegacy.cpp"
