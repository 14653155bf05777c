#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

/// Stands in for the system's browser while it lives.
class FakeBrowser : public QObject
{
    Q_OBJECT

public:
    FakeBrowser();

    /// The addresses handed to the browser so far, those still on their way through the thread pool included.
    QList<QUrl> opened() const;

public slots:
    void open(const QUrl &url);

private:
    QList<QUrl> m_opened;
};
