#pragma once

#include <QObject>
#include <QString>

class KxChartPreviewer;

/// A picture that downloads itself into the image folder on demand. Held by its previewer.
/// loadFinish() fires at the end of each attempt, which may be before load() returns.
class KxChartPreviewImage : public QObject
{
    Q_OBJECT

public:
    enum class Status { NotLoaded, Loading, Loaded, Failed };

    KxChartPreviewImage(KxChartPreviewer *owner, int sizeId, const QString &url);

    virtual bool needsLoad(bool askOwner) const;
    /// A failed picture is only tried again with @p force.
    virtual Status load(bool force);

    bool isFailed() const { return m_status == Status::Failed; }
    bool isLoading() const { return m_status == Status::Loading; }
    bool isFinished() const { return m_status == Status::Loaded || isFailed(); }
    bool hasLocalFile() const;
    QString localPath() const { return m_localPath; }

signals:
    void loadFinish(bool ok);

private:
    void download();
    void finish(Status status);

    Status m_status = Status::NotLoaded;
    int m_sizeId;
    QString m_url;
    QString m_localPath;
    KxChartPreviewer *m_owner;
};
