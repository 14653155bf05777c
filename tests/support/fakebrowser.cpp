#include "support/fakebrowser.h"

#include <QDesktopServices>
#include <QThreadPool>

FakeBrowser::FakeBrowser()
{
    for (const char *scheme : {"http", "https", "file"})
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

#include "moc_fakebrowser.cpp"
