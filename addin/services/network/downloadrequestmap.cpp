#include "services/network/downloadrequestmap.h"

#include "dizaver/jsonhelper.h"

using namespace ktilboresnetwork;

namespace {

// Each record lists its fields once; both directions walk that list.

void visitFields(CommonArgs &args, const auto &visit)
{
    visit("component", args.component);
    visit("rmsp", args.rmsp);
    visit("client_type", args.client_type);
    visit("channel", args.channel);
    visit("sub_channel", args.sub_channel);
    visit("pay_source", args.pay_source);
    visit("platform", args.platform);
    visit("sn", args.sn);
    visit("mb_app", args.mb_app);
    visit("queryItems", args.queryItems);
    visit("headers", args.headers);
    visit("tokenDownload", args.tokenDownload);
    visit("timeout", args.timeout);
    visit("plgName", args.plgName);
    visit("plgVer", args.plgVer);
}

void visitFields(ResourceArgs &args, const auto &visit)
{
    visit("id", args.id);
    visit("rid", args.rid);
    visit("third_id", args.third_id);
    visit("origin", args.origin);
    visit("extra", args.extra);
    visit("md5", args.md5);
    visit("downloadKey", args.downloadKey);
    visit("templateCustomProps", args.templateCustomProps);
    visit("resSize", args.resSize);
    visit("bServerAuth", args.bServerAuth);
    visit("resRespId", args.resRespId);
    visit("urls", args.urls);
}

void visitFields(SaveArgs &args, const auto &visit)
{
    visit("saveFilePath", args.saveFilePath);
    visit("installFilePath", args.installFilePath);
    visit("bUnzip", args.bUnzip);
    visit("bCheckMd5", args.bCheckMd5);
    visit("bCacheMd5Check", args.bCacheMd5Check);
    visit("bForceStart", args.bForceStart);
    visit("bReturnByteArray", args.bReturnByteArray);
}

void visitFields(MethodInfo &info, const auto &visit)
{
    visit("option", info.option);
    visit("priority", info.priority);
}

void visitFields(DownloadStatus &status, const auto &visit)
{
    visit("downloadstatus", status.downloadstatus);
    visit("progress", status.progress);
}

template<typename Record>
QVariantMap toMap(Record record)
{
    QVariantMap map;
    visitFields(record, [&map](const char *key, const auto &field) { map.insert(key, field); });
    return map;
}

template<typename Record>
Record fromMap(const QVariantMap &map)
{
    Record record;
    visitFields(record, [&map]<typename Field>(const char *key, Field &field) {
        field = qvariant_cast<Field>(map.value(key, field));
    });
    return record;
}

} // namespace

QVariantMap commonArgsToMap(const CommonArgs &args)
{
    return toMap(args);
}

QVariantMap resourceArgsToMap(const ResourceArgs &args)
{
    return toMap(args);
}

QVariantMap saveArgsToMap(const SaveArgs &args)
{
    return toMap(args);
}

QVariantMap methodInfoToMap(const MethodInfo &info)
{
    return toMap(info);
}

CommonArgs commonArgsFromMap(const QVariantMap &map)
{
    return fromMap<CommonArgs>(map);
}

ResourceArgs resourceArgsFromMap(const QVariantMap &map)
{
    return fromMap<ResourceArgs>(map);
}

SaveArgs saveArgsFromMap(const QVariantMap &map)
{
    return fromMap<SaveArgs>(map);
}

MethodInfo methodInfoFromMap(const QVariantMap &map)
{
    return fromMap<MethodInfo>(map);
}

QVariantMap downloadRequestToMap(const DownloadRequestInfo &request)
{
    return {
        {"resourceKey", request.resourceKey},
        {"commonArgs", commonArgsToMap(request.commonArgs)},
        {"resourceArgs", resourceArgsToMap(request.resourceArgs)},
        {"saveArgs", saveArgsToMap(request.saveArgs)},
        {"methodInfo", methodInfoToMap(request.methodInfo)},
        {"status", toMap(request.status)},
    };
}

DownloadRequestInfo downloadRequestFromJson(const QString &json)
{
    const QVariantMap map = JsonHelper::convertStringToQJson(json).toVariantMap();
    return {
        .resourceKey = map.value("resourceKey").toString(),
        .commonArgs = commonArgsFromMap(map.value("commonArgs").toMap()),
        .resourceArgs = resourceArgsFromMap(map.value("resourceArgs").toMap()),
        .saveArgs = saveArgsFromMap(map.value("saveArgs").toMap()),
        .methodInfo = methodInfoFromMap(map.value("methodInfo").toMap()),
        .status = fromMap<DownloadStatus>(map.value("status").toMap()),
    };
}
