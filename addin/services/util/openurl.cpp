/*
 * Passes an address through the host's check and a scheme check, then tries the application's own
 * browser before the system's.
 */
#include "services/util/openurl.h"

#include "hullkit/kxapplication.h"
#include "zorbit/app.h"

#include <QDesktopServices>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrentRun>

void openUrlIfSafe(const QString &url, Browser preferred)
{
    if (!zorbit::vaultor::KProcess::checkUrl(url))
        return;
    if (!url.startsWith("http://", Qt::CaseInsensitive) && !url.startsWith("https://", Qt::CaseInsensitive))
        return;

    const KxApplication *application = KxApplication::instance();
    IKAppBrowser *browser = application && preferred == Browser::Own ? application->ownBrowser() : nullptr;
    if (browser && SUCCEEDED(browser->open(url, 0)))
        return;
    openUrlAsync(QUrl(url, QUrl::TolerantMode));
}

bool openUrlAsync(const QUrl &url)
{
    // The task gets its own copy of the URL, so the caller's may go; the outcome of openUrl() is
    // not reported back.
    QtConcurrent::run(QThreadPool::globalInstance(), QDesktopServices::openUrl, url);
    return true;
}
