#pragma once

#include "hullkit/kxapplication.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

/// Stands in for the system's browser while it lives, for web addresses and for those it must never be handed.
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

/// The application's own browser while it lives.
class FakeOwnBrowser : public IKAppBrowser
{
public:
    FakeOwnBrowser();
    ~FakeOwnBrowser() override;

    HRESULT open(const QString &url, int) override;

    QStringList opened;
};
