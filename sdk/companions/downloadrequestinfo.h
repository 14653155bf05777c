#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ktilboresnetwork {

/// Who asks for a download, and how.
struct CommonArgs
{
    QString component;
    QString rmsp;
    QString client_type;
    QString channel;
    QString sub_channel;
    QString pay_source;
    qint64 platform = 8;
    QString sn;
    qint64 mb_app = 1;
    QVariantMap queryItems;
    QVariantMap headers;
    int tokenDownload = 0;
    int timeout = -1; ///< Milliseconds without progress; the downloader's own limit unless positive.
    QString plgName;
    QString plgVer;

    bool operator==(const CommonArgs &) const = default;
};

/// What to fetch: the first of urls that works or, without any, the store's resource of that id.
struct ResourceArgs
{
    QString id;
    QString rid;
    QString third_id;
    QString origin;
    QVariantMap extra;
    QString md5; ///< Expected digest, when known.
    QString downloadKey;
    QVariantMap templateCustomProps;
    qint64 resSize = 0; ///< Expected size, when known.
    bool bServerAuth = false;
    QString resRespId;
    QStringList urls;

    bool operator==(const ResourceArgs &) const = default;
};

/// Where a download goes.
struct SaveArgs
{
    QString saveFilePath; ///< Empty when the caller wants no file.
    QString installFilePath;
    bool bUnzip = false;
    bool bCheckMd5 = false;
    bool bCacheMd5Check = false;
    bool bForceStart = false;
    bool bReturnByteArray = false;

    bool operator==(const SaveArgs &) const = default;
};

struct MethodInfo
{
    int option = 1;
    int priority = 2;

    bool operator==(const MethodInfo &) const = default;
};

struct DownloadStatus
{
    int downloadstatus = 0;
    int progress = 0;

    bool operator==(const DownloadStatus &) const = default;
};

/// One order to the resource downloader.
struct DownloadRequestInfo
{
    QString resourceKey; ///< "chart", "dychart" or "webchart"; empty for a plain file.
    CommonArgs commonArgs;
    ResourceArgs resourceArgs;
    SaveArgs saveArgs;
    MethodInfo methodInfo;
    DownloadStatus status;

    bool operator==(const DownloadRequestInfo &) const = default;
};

} // namespace ktilboresnetwork
