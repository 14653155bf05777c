#include "web/jsapi/kctwebviewjsapibase.h"

#include "companions/iktilbocorelite.h"
#include "services/companions/companions.h"
#include "services/state/kctonlinechartbridge.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "web/jsapi/kjscallresult.h"

#include <QCoreApplication>

static QVariantMap loginParameters(const QVariantMap &args)
{
    if (args.isEmpty())
        return {};
    QVariantMap parameters{{"loginSrc", args["loginSrc"].toString()}};
    for (const char *key : {"bizSrc", "bizSrcDetail", "qrcode", "from"})
        parameters[key] = args.value(key, "-").toString();
    return parameters;
}

static bool isFeatureEnabled(const QString &name)
{
    KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance();
    if (name == "dychart")
        return state && state->isDsOpen(false);
    if (name == "dychart_osr")
        return state && state->isDychartOsrEnabled();
    return name == "dychart_qhnova";
}

void KCTWebViewJsApiBase::isUserLogin(KxWebViewJSContext &context)
{
    const IKTilboAccount *account = tilboAccount();
    context.setResultValue("login", account && account->isLogin() ? "1" : "0");
    context.setResultValue("result", "1");
}

void KCTWebViewJsApiBase::login(KxWebViewJSContext &context)
{
    if (IKTilboAccount *account = tilboAccount())
        account->login(loginParameters(parseContextArgs(context)), {});
}

void KCTWebViewJsApiBase::getUserInfo(KxWebViewJSContext &context)
{
    const IKTilboAccount *account = tilboAccount();
    context.setResultValue("result", QVariantMap{{"id", account ? account->userId() : QString()},
                                                 {"cookie", account ? account->cookie() : QString()}});
}

void KCTWebViewJsApiBase::getUserInfoCookie(KxWebViewJSContext &context)
{
    const IKTilboAccount *account = tilboAccount();
    context.setResultValue("result", account ? account->cookie() : QString());
}

void KCTWebViewJsApiBase::getFeatureConfig(KxWebViewJSContext &context)
{
    setResult(context, QVariantMap{{"enabled", isFeatureEnabled(parseContextArgs(context).value("name").toString())}});
}

void KCTWebViewJsApiBase::showUserInfoTips(KxWebViewJSContext &context)
{
    if (KxOnlineChartStyleControll *state = KxOnlineChartStyleControll::instance())
        QCoreApplication::postEvent(state->bridge(), new KCTOnlineChartShowRemindDlgEvent(this, callbackName(context)));
}
