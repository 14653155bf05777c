#include "zorbit/app.h"

#include <QCoreApplication>
#include <QUrl>

namespace zorbit {

QString appName()
{
    return QCoreApplication::applicationName().toLower();
}

QString kCachedTr(const char *context, const char *text, const char *comment, int n)
{
    return QCoreApplication::translate(context, text, comment, n);
}

bool vaultor::KProcess::checkUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    // A user name in front of the host is the classic way to dress one site up as another.
    return parsed.isValid() && !parsed.host().isEmpty() && parsed.userInfo().isEmpty();
}

} // namespace zorbit
