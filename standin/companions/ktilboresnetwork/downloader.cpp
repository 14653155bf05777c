#include "standin/companions/ktilboresnetwork/downloader.h"

#include "companions/iktilbocorelite.h"
#include "dizaver/jsonhelper.h"
#include "dizaver/kdomainmgr.h"
#include "dizaver/kxloggerlite.h"
#include "hullkit/kxapplication.h"
#include "standin/host/core/litecore.h"
#include "standin/host/network/savefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>

using namespace ktilboresnetwork;

namespace standin {
namespace {

constexpr qint64 fileSizeLimit = 64 << 20;
constexpr int resolveTimeout = 5000;

/// Pictures are asked for by their address alone.
bool isTemplate(const DownloadRequestInfo &request)
{
    return !request.resourceKey.isEmpty() || !request.commonArgs.plgName.isEmpty();
}

bool hasDigest(const QByteArray &content, const QString &md5)
{
    const QString actual = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
    return actual.compare(md5, Qt::CaseInsensitive) == 0;
}

bool isAsPromised(const QByteArray &content, const ResourceArgs &resource)
{
    return !content.isEmpty() && (resource.resSize <= 0 || content.size() == resource.resSize)
           && (resource.md5.isEmpty() || hasDigest(content, resource.md5));
}

/// Whether the file on disk will do. What arrived without a digest may be anything, and must not be kept for ever.
bool hasGoodFile(const DownloadRequestInfo &request)
{
    QFile file(request.saveArgs.saveFilePath);
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    if (!request.resourceArgs.md5.isEmpty())
        return isAsPromised(file.readAll(), request.resourceArgs);
    return !isTemplate(request) && QImageReader(&file).canRead();
}

QString accountCookie()
{
    IKTilboCoreLite *core = liteCore();
    IKTilboAccount *account = core ? core->accountService() : nullptr;
    return account ? account->cookie() : QString();
}

QString jobKey(const DownloadRequestInfo &request)
{
    const ResourceArgs &resource = request.resourceArgs;
    const QStringList parts{request.saveArgs.saveFilePath, request.resourceKey, resource.id, resource.md5,
                            QString::number(resource.resSize)};
    return (parts + resource.urls).join('\n');
}

} // namespace

struct Downloader::Job
{
    QString key;
    DownloadRequestInfo request; ///< Its urls are those still to be tried.
    QList<Listener> listeners;
    QVariantMap details;
    int percent = -1;
};

Downloader::Downloader(QObject *parent)
    : QObject(parent)
{}

void Downloader::download(const DownloadRequestInfo &request, const Listener &listener)
{
    // The store counts a download under the key that the page gave; tests read it here.
    if (const QString &key = request.resourceArgs.downloadKey; !key.isEmpty())
        KxLoggerLite::writeInfo("ktilboresnetwork", "download counted under " + key);
    const QString key = jobKey(request);
    if (const JobPointer running = m_jobs.value(key)) {
        running->listeners.append(listener);
        return;
    }

    const auto job = std::make_shared<Job>();
    job->key = key;
    job->request = request;
    job->listeners.append(listener);
    m_jobs.insert(key, job);
    if (request.resourceArgs.urls.isEmpty() && !request.resourceKey.isEmpty())
        resolve(job);
    else
        obtain(job);
}

// Asked even when the file is on disk: only the store knows whether this user may have it and what its digest is.
void Downloader::resolve(const JobPointer &job)
{
    const KDomainMgr *domains = KxApplication::instance()->getDomainMgr();
    HttpRequest request;
    request.url = QUrl(domains->getDomainUrl("tilboapiorv")
                       + "/download/v1/resource?resource_key=" + QUrl::toPercentEncoding(job->request.resourceKey)
                       + "&id=" + QUrl::toPercentEncoding(job->request.resourceArgs.id));
    request.headers.insert("Cookie", accountCookie().toUtf8());
    request.timeout = job->request.commonArgs.timeout > 0 ? job->request.commonArgs.timeout : resolveTimeout;
    request.isUrgent = true;

    HttpHandlers handlers;
    handlers.finished = [this, job, url = request.url](const QByteArray &reply) { onResolved(job, url, reply); };
    handlers.failed = [this, job](const DownloadFailInfo &failure) { fail(job, failure); };
    m_resolver.send(request, std::move(handlers));
}

void Downloader::onResolved(const JobPointer &job, const QUrl &url, const QByteArray &reply)
{
    const QJsonObject answer = JsonHelper::convertByteArrayToQJson(reply);
    if (answer["result"].toString() != "ok") {
        DownloadFailInfo failure = makeFailure(FailKind::BadReply, url, "The store did not hand out the resource");
        if (const QString message = answer["msg"].toString(); !message.isEmpty())
            failure.detail = message;
        return fail(job, failure);
    }

    job->details = answer["data"].toObject().toVariantMap();
    if (job->request.saveArgs.saveFilePath.isEmpty())
        return succeed(job);

    ResourceArgs &resource = job->request.resourceArgs;
    resource.urls = QStringList{job->details.value("url").toString()};
    resource.md5 = job->details.value("md5").toString();
    resource.resSize = job->details.value("size").toLongLong();
    obtain(job);
}

void Downloader::obtain(const JobPointer &job)
{
    if (hasGoodFile(job->request))
        QMetaObject::invokeMethod(
            this, [this, job] { succeed(job); }, Qt::QueuedConnection);
    else
        fetchNext(job);
}

void Downloader::fetchNext(const JobPointer &job)
{
    QStringList &urls = job->request.resourceArgs.urls;
    HttpRequest request;
    request.url = urls.isEmpty() ? QUrl() : QUrl(urls.takeFirst()); // The client refuses the empty one.
    request.timeout = job->request.commonArgs.timeout;
    request.isTimeoutRenewed = true;
    request.sizeLimit = fileSizeLimit;
    // The user is waiting for a template; pictures may come later.
    request.isUrgent = isTemplate(job->request);

    HttpHandlers handlers;
    handlers.received = [this, job](const QByteArray &, qint64 received, qint64 total) {
        if (received < total)
            reportProgress(job, int(received * 100 / total));
    };
    handlers.failed = [this, job](const DownloadFailInfo &failure) {
        if (job->request.resourceArgs.urls.isEmpty())
            fail(job, failure);
        else
            fetchNext(job);
    };
    handlers.finished = [this, job, url = request.url, failed = handlers.failed](const QByteArray &content) {
        if (!isAsPromised(content, job->request.resourceArgs))
            failed(makeFailure(FailKind::BadReply, url, "The file is empty, or not of the promised size and digest"));
        else if (job->request.saveArgs.saveFilePath.isEmpty())
            succeed(job);
        else
            save(job, url, content);
    };
    m_client.send(request, std::move(handlers));
}

// Off the UI thread, because landing a file waits for the disk.
void Downloader::save(const JobPointer &job, const QUrl &url, const QByteArray &content)
{
    // The worker holds only the key, so that callers' callbacks are never destroyed on its thread.
    m_writers.start([this, key = job->key, path = job->request.saveArgs.saveFilePath, url, content] {
        QString error;
        const bool isSaved = saveFile(path, content, &error);
        QMetaObject::invokeMethod(this, [this, key, url, isSaved, error] {
            if (isSaved)
                succeed(m_jobs.value(key));
            else
                fail(m_jobs.value(key), makeFailure(FailKind::Storage, url, "The file cannot be saved: " + error));
        });
    });
}

void Downloader::reportProgress(const JobPointer &job, int percent)
{
    if (percent <= job->percent)
        return;
    job->percent = percent;
    for (const Listener &listener : QList<Listener>(job->listeners)) {
        if (listener.progress)
            listener.progress(listener.taskId, percent);
    }
}

void Downloader::succeed(const JobPointer &job)
{
    m_jobs.remove(job->key);
    reportProgress(job, 100);
    const DownloadSuccessInfo info{job->request.saveArgs.saveFilePath, job->details};
    for (const Listener &listener : qAsConst(job->listeners)) {
        if (listener.success)
            listener.success(listener.taskId, info);
    }
}

void Downloader::fail(const JobPointer &job, const DownloadFailInfo &failure)
{
    m_jobs.remove(job->key);
    for (const Listener &listener : qAsConst(job->listeners)) {
        if (listener.failure)
            listener.failure(listener.taskId, failure);
    }
}

} // namespace standin
