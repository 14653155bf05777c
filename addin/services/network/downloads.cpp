#include "services/network/downloads.h"

#include "dizaver/jsonhelper.h"
#include "services/companions/companions.h"
#include "services/companions/modules.h"
#include "services/host/client.h"
#include "services/network/downloadrequestmap.h"
#include "services/network/http.h"
#include "services/paths/datafolders.h"
#include "services/store/krecommendinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

using namespace ktilboresnetwork;

namespace {

/// The values of CommonArgs::tokenDownload.
enum TokenDownload { MapToken = 1, DynamicChartToken = 2, FileToken = 4 };

/// The MethodInfo::option of downloads that a page asks for.
constexpr int pageDownloadOption = 5;

IKTilboResNetwork::FailureCallback withoutTaskId(const DownloadErrorCallback &failure)
{
    return [failure](const QString &, const DownloadFailInfo &info) {
        if (failure)
            failure(info);
    };
}

DownloadRequestInfo keyedRequest(const QStringList &urls, const QString &savePath, const QString &downloadKey)
{
    DownloadRequestInfo request;
    request.commonArgs.plgName = PluginName;
    request.commonArgs.plgVer = moduleFileVersion(addinAddress());
    request.resourceArgs.downloadKey = downloadKey;
    request.resourceArgs.urls = urls;
    request.saveArgs.saveFilePath = savePath;
    request.methodInfo.option = pageDownloadOption;
    return request;
}

void downloadWithProgress(const DownloadRequestInfo &request, const FileCallback &success,
                          const DownloadErrorCallback &failure, const PercentCallback &progress)
{
    const auto onSuccess = [success](const QString &, const DownloadSuccessInfo &info) {
        if (success)
            success(info.filePath);
    };
    const auto onProgress = [progress](const QString &, int percent) {
        if (progress)
            progress(qBound(0, percent, 100));
    };
    downloadResource(request, onSuccess, onProgress, withoutTaskId(failure));
}

} // namespace

QString downloadResource(const DownloadRequestInfo &request, const IKTilboResNetwork::SuccessCallback &success,
                         const IKTilboResNetwork::ProgressCallback &progress,
                         const IKTilboResNetwork::FailureCallback &failure)
{
    if (IKTilboResNetwork *downloader = tilboResNetwork()) {
        // The downloader is promised nothing but JSON values in the request's maps.
        const QString json = JsonHelper::variantMapSerialize(downloadRequestToMap(request));
        return downloader->download(downloadRequestFromJson(json), success, progress, failure);
    }

    QTimer::singleShot(0, [failure] {
        DownloadFailInfo info;
        info.failKind = FailKind::CompanionMissing;
        if (failure)
            failure({}, info);
    });
    return {};
}

void downloadUrlToFile(const QString &url, QString savePath, const FileCallback &success,
                       const DownloadErrorCallback &failure)
{
    DownloadRequestInfo request;
    request.resourceArgs.urls = QStringList{QUrl(url, QUrl::TolerantMode).toString()};
    request.saveArgs.saveFilePath = savePath;

    const auto onSuccess = [success, savePath](const QString &, const DownloadSuccessInfo &) {
        if (success)
            success(savePath);
    };
    downloadResource(
        request, onSuccess, [](const QString &, int) {}, withoutTaskId(failure));
}

void downloadToFolder(const QString &url, const QString &folder, const FileCallback &success,
                      const DownloadErrorCallback &failure)
{
    const QString path = folder + fileNameForUrl(url);
    // An address that ends in a slash names the folder itself, which is no download.
    if (!QFileInfo(path).isFile())
        downloadUrlToFile(url, path, success, failure);
    else if (success)
        success(path);
}

void downloadResourceWithMd5(const QStringList &urls, const QString &savePath, const QString &downloadKey,
                             const QString &md5, qint64 resSize, const FileCallback &success,
                             const DownloadErrorCallback &failure, const PercentCallback &progress)
{
    DownloadRequestInfo request = keyedRequest(urls, savePath, downloadKey);
    request.resourceArgs.md5 = md5;
    request.resourceArgs.resSize = resSize;
    request.saveArgs.bCacheMd5Check = true;
    downloadWithProgress(request, success, failure, progress);
}

void downloadResourceWithKey(const QStringList &urls, const QString &savePath, const QString &downloadKey,
                             const FileCallback &success, const DownloadErrorCallback &failure,
                             const PercentCallback &progress)
{
    downloadWithProgress(keyedRequest(urls, savePath, downloadKey), success, failure, progress);
}

void downloadChartResource(const KRecommendInfo &info, const QString &downloadKey, bool saveToFile,
                           IKTilboResNetwork::SuccessCallback success, IKTilboResNetwork::FailureCallback failure,
                           IKTilboResNetwork::ProgressCallback progress)
{
    DownloadRequestInfo request;
    CommonArgs &common = request.commonArgs;
    switch (info.type) {
    case KRecommendInfo::Chart:
        request.resourceKey = "chart";
        request.saveArgs.saveFilePath = crtxCachePath(info.id);
        request.saveArgs.bCacheMd5Check = true;
        common.tokenDownload = FileToken;
        break;
    case KRecommendInfo::DynamicChart:
        request.resourceKey = "dychart";
        common.tokenDownload = info.subKind == KRecommendInfo::mapSubKind ? MapToken : DynamicChartToken;
        break;
    case KRecommendInfo::WebChart:
        request.resourceKey = "webchart";
        request.saveArgs.saveFilePath = webChartCachePath(info.id);
        common.tokenDownload = FileToken;
        break;
    }
    if (!saveToFile)
        request.saveArgs.saveFilePath.clear();

    request.resourceArgs.id = info.id;
    request.resourceArgs.extra = {{"file_type", info.fileType}, {"download_key", downloadKey}};
    request.resourceArgs.downloadKey = downloadKey;

    common.component = QCoreApplication::applicationName();
    common.rmsp = moduleRmsp();
    common.client_type = "chart";
    common.channel = "newest_0_resourcebtn";
    common.sub_channel = "pc_tilbo_chart";
    common.sn = "plotbay_gallery";

    downloadResource(request, success, progress, failure);
}
