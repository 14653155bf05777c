#include "standin/host/network/receiveddownloads.h"

namespace standin {
namespace {

// A gallery asks for a picture per item, for as long as the host runs; the recent ones are those worth seeing.
constexpr int keptRequests = 100;

QList<ktilboresnetwork::DownloadRequestInfo> &requests()
{
    static QList<ktilboresnetwork::DownloadRequestInfo> list;
    return list;
}

} // namespace

void ReceivedDownloads::add(const ktilboresnetwork::DownloadRequestInfo &request)
{
    QList<ktilboresnetwork::DownloadRequestInfo> &list = requests();
    if (list.size() == keptRequests)
        list.removeFirst();
    list.append(request);
}

QList<ktilboresnetwork::DownloadRequestInfo> ReceivedDownloads::latest()
{
    return requests();
}

} // namespace standin
