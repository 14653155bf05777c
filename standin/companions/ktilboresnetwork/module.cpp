#include "standin/companions/ktilboresnetwork/downloader.h"
#include "standin/host/network/receiveddownloads.h"
#include "standin/host/network/untilquit.h"

namespace {

class ResourceNetwork final : public IKTilboResNetwork
{
public:
    QString download(const ktilboresnetwork::DownloadRequestInfo &request, const SuccessCallback &success,
                     const ProgressCallback &progress, const FailureCallback &failure) override
    {
        standin::ReceivedDownloads::add(request);
        standin::Downloader *downloader = m_downloader.get();
        if (!downloader)
            return {};
        const QString taskId = QString::number(++m_taskCount);
        downloader->download(request, {taskId, success, progress, failure});
        return taskId;
    }

private:
    standin::UntilQuit<standin::Downloader> m_downloader;
    quint64 m_taskCount = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT IKTilboResNetwork *GetIKTilboResNetwork()
{
    static ResourceNetwork network;
    return &network;
}
