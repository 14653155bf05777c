/*
 * Takes one picture from not loaded through loading to loaded or failed. load() looks at the
 * status, the address and the local file to choose between finishing at once and downloading, then
 * gives the owner its turn; both end states are entered through finish(), which also emits the
 * signal.
 */
#include "shell/items/kxchartpreviewimage.h"

#include "services/network/downloads.h"
#include "services/objects/kcontextbinder.h"
#include "services/paths/datafolders.h"
#include "shell/items/kxchartpreviewer.h"

#include <QFile>

KxChartPreviewImage::KxChartPreviewImage(KxChartPreviewer *owner, int sizeId, const QString &url)
    : m_sizeId(sizeId)
    , m_url(url)
    , m_owner(owner)
{}

bool KxChartPreviewImage::hasLocalFile() const
{
    return !m_localPath.isEmpty() && QFile::exists(m_localPath);
}

bool KxChartPreviewImage::needsLoad(bool askOwner) const
{
    if (m_status == Status::NotLoaded || (m_status == Status::Loaded && !hasLocalFile()))
        return true;
    return askOwner && m_owner->needsLoad(m_sizeId);
}

KxChartPreviewImage::Status KxChartPreviewImage::load(bool force)
{
    // A loaded picture whose file has vanished starts again by itself; a failed one needs force.
    if ((force && isFailed()) || (m_status == Status::Loaded && !hasLocalFile()))
        m_status = Status::NotLoaded;

    // A picture without an address fails at once. The second test keeps later calls from reporting
    // that failure again.
    if (m_url.isEmpty() && !isFailed())
        finish(Status::Failed);
    else if (m_status != Status::Loaded && hasLocalFile())
        finish(Status::Loaded);
    else if (m_status == Status::NotLoaded)
        download();

    m_owner->load(m_sizeId);
    return m_status;
}

void KxChartPreviewImage::download()
{
    // Set before the request, so that an immediate answer is not overwritten and another load()
    // starts no second download.
    m_status = Status::Loading;
    const auto onSaved = [this](const QString &path) {
        m_localPath = path;
        finish(Status::Loaded);
    };
    const auto onFailure = [this](const KDownloadErrorInfo &) { finish(Status::Failed); };
    downloadUrlToFile(m_url, imageFilePathForUrl(m_url), KContextBinder(this, onSaved),
                      KContextBinder(this, onFailure));
}

void KxChartPreviewImage::finish(Status status)
{
    m_status = status;
    emit loadFinish(status == Status::Loaded);
}

#include "moc_kxchartpreviewimage.cpp"
