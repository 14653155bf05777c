#pragma once

#include "companions/downloadrequestinfo.h"

#include <QVariantMap>

// The form in which a download request travels. Keys are the field names; a missing key keeps the field's default.

QVariantMap downloadRequestToMap(const ktilboresnetwork::DownloadRequestInfo &request);
ktilboresnetwork::DownloadRequestInfo downloadRequestFromJson(const QString &json);

QVariantMap commonArgsToMap(const ktilboresnetwork::CommonArgs &args);
QVariantMap resourceArgsToMap(const ktilboresnetwork::ResourceArgs &args);
QVariantMap saveArgsToMap(const ktilboresnetwork::SaveArgs &args);
QVariantMap methodInfoToMap(const ktilboresnetwork::MethodInfo &info);

ktilboresnetwork::CommonArgs commonArgsFromMap(const QVariantMap &map);
ktilboresnetwork::ResourceArgs resourceArgsFromMap(const QVariantMap &map);
ktilboresnetwork::SaveArgs saveArgsFromMap(const QVariantMap &map);
ktilboresnetwork::MethodInfo methodInfoFromMap(const QVariantMap &map);
