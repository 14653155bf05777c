#include "services/host/client.h"

#include "dizaver/kdcinfoc.h"
#include "dizaver/kdomainmgr.h"
#include "hullkit/kxapplication.h"

#include <QUrl>
#include <QUrlQuery>

static bool isApp(const char *name)
{
    return QCoreApplication::applicationName().compare(name, Qt::CaseInsensitive) == 0;
}

bool isQelApp()
{
    return isApp("qel");
}

bool isVyxApp()
{
    return isApp("vyx");
}

bool isOrvApp()
{
    return isApp("orv");
}

QString domainUrl(const QString &key)
{
    const auto *application = KxApplication::instance();
    const KDomainMgr *domains = application ? application->getDomainMgr() : nullptr;
    if (!domains)
        return {};
    if (key == "client-mall")
        return domains->getDomainUrl("tilboapiorv") + "/proxy/client-mall";
    return domains->getDomainUrl(key);
}

QString feedbackUrl(const QString &productName)
{
    QUrl url(domainUrl("feedback"));
    url.setQuery(QUrlQuery{{"app_type", "client"},
                           {"app_name", QCoreApplication::applicationName()},
                           {"app_dist", KDcInfoCDetail::getMC()},
                           {"app_version", KDcInfoCDetail::getVersion()},
                           {"product_name", productName}});
    return url.toString(QUrl::FullyEncoded);
}
