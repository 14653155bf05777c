#pragma once

#include "companions/iktilbonetwork.h"

#include <QVariantMap>

#include <functional>

// Requests to the template service. Each carries the source marker, and a POST the user's cookie.
// Without the base companion nothing is sent and no callback ever runs.

enum class BodyKind { None = 0, Form = 1, Json = 2 };

using RequestFailureCallback = std::function<void(const ktilboresnetwork::DownloadFailInfo &)>;

/// The source marker, which tells the service what component of which installation asks.
QString rmsp(const QString &component);
/// The add-in's own source marker.
QString moduleRmsp();

void httpGet(const QString &url, const QVariantMap &query, const IKTilboNetWork::ReplyCallback &reply,
             const RequestFailureCallback &failure);

void httpPost(const QString &url, const QVariantMap &headers, const QVariantMap &data, BodyKind bodyKind,
              const IKTilboNetWork::ReplyCallback &reply, const RequestFailureCallback &failure);
void httpPost(const QString &url, const QVariantMap &data, BodyKind bodyKind,
              const IKTilboNetWork::ReplyCallback &reply, const RequestFailureCallback &failure);

void httpPostStream(const QString &url, const QVariantMap &headers, const QVariantMap &data, BodyKind bodyKind,
                    const IKTilboNetWork::LinesCallback &lines, const IKTilboNetWork::FinishedCallback &finished,
                    const RequestFailureCallback &failure);
