#pragma once

#include "companions/downloadfailinfo.h"
#include "companions/downloadrequestinfo.h"
#include "companions/downloadsuccessinfo.h"

#include <functional>

/// The resource downloader: entry "GetIKTilboResNetwork" of the module "ktilboresnetwork".
class IKTilboResNetwork
{
public:
    using SuccessCallback = std::function<void(const QString &taskId, const ktilboresnetwork::DownloadSuccessInfo &)>;
    using ProgressCallback = std::function<void(const QString &taskId, int percent)>;
    using FailureCallback = std::function<void(const QString &taskId, const ktilboresnetwork::DownloadFailInfo &)>;

    /// Returns the task id at once. Exactly one of success and failure runs later, on the UI thread.
    /// Any callback may be empty.
    virtual QString download(const ktilboresnetwork::DownloadRequestInfo &request, const SuccessCallback &success,
                             const ProgressCallback &progress, const FailureCallback &failure) = 0;

protected:
    ~IKTilboResNetwork() = default;
};
