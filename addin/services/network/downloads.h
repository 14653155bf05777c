#pragma once

#include "companions/iktilboresnetwork.h"

#include <QStringList>

#include <functional>

struct KRecommendInfo;

// Downloads through the resource downloader. Exactly one of success and failure runs, on the UI thread and, except
// where noted, after the function has returned. Any callback may be empty; none is guarded.

using KDownloadErrorInfo = ktilboresnetwork::DownloadFailInfo;

using FileCallback = std::function<void(const QString &filePath)>;
using DownloadErrorCallback = std::function<void(const KDownloadErrorInfo &)>;
using PercentCallback = std::function<void(int percent)>;

/// Returns the task id. Without the downloader that is empty, and failure hears FailKind::CompanionMissing.
QString downloadResource(const ktilboresnetwork::DownloadRequestInfo &request,
                         const IKTilboResNetwork::SuccessCallback &success,
                         const IKTilboResNetwork::ProgressCallback &progress,
                         const IKTilboResNetwork::FailureCallback &failure);

void downloadUrlToFile(const QString &url, QString savePath, const FileCallback &success,
                       const DownloadErrorCallback &failure);

/// Saves under the address's last segment in folder, which ends with a separator.
/// A file that is already there answers success before this returns.
void downloadToFolder(const QString &url, const QString &folder, const FileCallback &success,
                      const DownloadErrorCallback &failure);

void downloadResourceWithMd5(const QStringList &urls, const QString &savePath, const QString &downloadKey,
                             const QString &md5, qint64 resSize, const FileCallback &success,
                             const DownloadErrorCallback &failure, const PercentCallback &progress);

void downloadResourceWithKey(const QStringList &urls, const QString &savePath, const QString &downloadKey,
                             const FileCallback &success, const DownloadErrorCallback &failure,
                             const PercentCallback &progress);

/// Fetches a template by its id. Charts and web charts go into the cache folder; a dynamic chart has details only.
void downloadChartResource(const KRecommendInfo &info, const QString &downloadKey, bool saveToFile,
                           IKTilboResNetwork::SuccessCallback success, IKTilboResNetwork::FailureCallback failure,
                           IKTilboResNetwork::ProgressCallback progress = {});
