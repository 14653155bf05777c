/*
 * Merges account and skin notifications into one signal by connecting them straight to
 * styleChanged(). The connections are made once, on the first call of instance(); a source that is
 * null then stays unconnected.
 */
#include "widgets/controls/ktilbostylemanager.h"

#include "companions/iktilbocorelite.h"
#include "hullkit/kappskin.h"
#include "hullkit/kxapplication.h"
#include "services/companions/companions.h"

KTilboStyleManager *KTilboStyleManager::instance()
{
    static KTilboStyleManager manager;
    return &manager;
}

KTilboStyleManager::KTilboStyleManager()
{
    if (IKTilboAccount *account = tilboAccount())
        account->connectLoginStatusChanged(this, SIGNAL(styleChanged()));

    const auto *application = KxApplication::instance();
    if (const KAppSkin *skin = application ? application->skin() : nullptr)
        connect(skin, &KAppSkin::skinChanged, this, &KTilboStyleManager::styleChanged);
}

#include "moc_ktilbostylemanager.cpp"
