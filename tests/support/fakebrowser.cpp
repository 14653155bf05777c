#include "support/fakebrowser.h"

#include "standin/host/core/hostapplication.h"

#include <QDesktopServices>
#include <QThreadPool>

FakeBrowser::FakeBrowser()
{
    for (const char *scheme : {"http", "https", "file", "ftp", "smb"})
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

QList<QUrl> FakeBrowser::opened() const
{
    QThreadPool::globalInstance()->waitForDone();
    return m_opened;
}

void FakeBrowser::open(const QUrl &url)
{
    // QDesktopServices runs one handler at a time.
    m_opened.append(url);
}

FakeOwnBrowser::FakeOwnBrowser()
{
    standin::HostApplication::instance()->setOwnBrowser(this);
}

FakeOwnBrowser::~FakeOwnBrowser()
{
    standin::HostApplication::instance()->setOwnBrowser(nullptr);
}

HRESULT FakeOwnBrowser::open(const QString &url, int)
{
    opened.append(url);
    return S_OK;
}

#include "moc_fakebrowser.cpp"
