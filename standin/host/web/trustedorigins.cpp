#include "standin/host/web/trustedorigins.h"

#include "standin/host/core/environment.h"
#include "standin/host/web/browsersetup.h"

#include <QSettings>
#include <QUrl>

namespace standin {

bool isPageAddress(const QUrl &url)
{
    return url.scheme() == "http" || url.scheme() == "https" || url.scheme() == localPageScheme;
}

QString originOf(const QUrl &url)
{
    if (url.isLocalFile())
        return "file://";
    if (url.host().isEmpty())
        return {};
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    if (url.port() != (url.scheme() == "https" ? 443 : 80))
        origin.setPort(url.port());
    return origin.toString(QUrl::FullyEncoded);
}

QStringList trustedOrigins()
{
    const QSettings settings(Environment::settingsPath(), QSettings::IniFormat);
    const bool debug = settings.value("common/OnlineChartDebug").toBool();

    QStringList origins{QString(localPageScheme) + "://local"};
    for (const QString &key : settings.allKeys()) {
        const bool isPageOverride = key.startsWith("common/test");
        if (key.startsWith("domains/") || (debug && isPageOverride))
            origins << originOf(QUrl(settings.value(key).toString()));
    }
    origins.removeAll({});
    return origins;
}

} // namespace standin
