#pragma once

#include "companions/downloadrequestinfo.h"

#include <QList>

namespace standin {

/// The latest orders that the resource downloader has taken, exactly as an add-in handed them over, so that whoever
/// drives the host can see what was asked for. The downloader is a module of its own; the list lives here, in the
/// host, where the host's driver can reach it. UI thread only.
class ReceivedDownloads
{
public:
    static void add(const ktilboresnetwork::DownloadRequestInfo &request);
    /// Oldest first.
    static QList<ktilboresnetwork::DownloadRequestInfo> latest();
};

} // namespace standin
