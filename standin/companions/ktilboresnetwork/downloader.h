#pragma once

#include "companions/iktilboresnetwork.h"
#include "standin/host/network/httpclient.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>

#include <memory>

namespace standin {

/// Runs downloads side by side. Equal requests share one transfer, and a good file on disk saves it altogether.
/// A file is written only once all of it has arrived and been checked, and then in one step.
class Downloader : public QObject
{
public:
    struct Listener
    {
        QString taskId;
        IKTilboResNetwork::SuccessCallback success;
        IKTilboResNetwork::ProgressCallback progress;
        IKTilboResNetwork::FailureCallback failure;
    };

    explicit Downloader(QObject *parent);

    void download(const ktilboresnetwork::DownloadRequestInfo &request, const Listener &listener);

private:
    struct Job;
    using JobPointer = std::shared_ptr<Job>;

    void resolve(const JobPointer &job);
    void onResolved(const JobPointer &job, const QUrl &url, const QByteArray &reply);
    void obtain(const JobPointer &job);
    void fetchNext(const JobPointer &job);
    void save(const JobPointer &job, const QUrl &url, const QByteArray &content);

    void reportProgress(const JobPointer &job, int percent);
    void succeed(const JobPointer &job);
    void fail(const JobPointer &job, const ktilboresnetwork::DownloadFailInfo &failure);

    QHash<QString, JobPointer> m_jobs;
    HttpClient m_client;
    HttpClient m_resolver; ///< With connections of its own, so that a click never queues behind pictures.
    QThreadPool m_writers;
};

} // namespace standin
