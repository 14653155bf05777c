/*
 * Builds the older popup, which sets its corner radius, loads its page during construction, and
 * uses the base set of page calls and a skeleton placeholder.
 */
#include "widgets/web/ktilbopopupwebwidgetlegacy.h"

#include "dizaver/kliteshadowborder.h"
#include "dizaver/klitestyle.h"
#include "hullkit/kskeletonwaitingwidget.h"
#include "widgets/web/ktilbopopupjsapilegacy.h"

KTilboPopupWebWidgetLegacy::KTilboPopupWebWidgetLegacy(QWidget *parent, const QString &address, const QString &name)
    : KTilboPopupWebBase(parent, name, dp(10))
{
    shadowBorder()->setRadius(dp(4));
    // Virtual calls made from init() reach this class's overrides here, and as the class is final
    // there are none further down.
    init(address, name);
}

dizaver::KxCommonJsApi *KTilboPopupWebWidgetLegacy::initJsObject()
{
    return connectJsApi(new KTilboPopupJsApiLegacy(webViewContainer(), this));
}

QWidget *KTilboPopupWebWidgetLegacy::createWaitingWidget()
{
    return new KSkeletonWaitingWidget(this, name());
}

#include "moc_ktilbopopupwebwidgetlegacy.cpp"
