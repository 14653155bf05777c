/*
 * Sets up the embedded browser in two steps. prepareBrowser() must run before the application
 * object exists, because it sets environment variables, an application attribute and the custom
 * scheme, which the browser reads as it starts. browserProfile() then creates the shared profile
 * on demand and gives it the handler that answers requests of that scheme from local files.
 */
#include "standin/host/web/browsersetup.h"

#include "dizaver/klocalurlconfigmgr.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <unistd.h>

namespace standin {
namespace {

class LocalPageHost : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QString path = dizaver::GetLocalUrlConfigMgr()->filePath(job->requestUrl());
        // The job owns the file, so the file stays open while the reply is read and goes with the
        // job.
        auto *file = new QFile(path, job);
        if (path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(), file);
    }
};

} // namespace

void prepareBrowser()
{
    // The store's pages are plain enough to be drawn in software, which works on every display and without one.
    qputenv("QT_QUICK_BACKEND", "software");
    // Flags already in the environment are kept and follow the fixed ones.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --disable-background-networking " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    // The browser's sandbox refuses to start for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    QWebEngineUrlScheme scheme(localPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QWebEngineProfile *browserProfile()
{
    // The application owns the profile and deletes it at its end; the pointer then turns null
    // instead of dangling.
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->installUrlSchemeHandler(localPageScheme, new LocalPageHost(profile));
    }
    return profile;
}

} // namespace standin
