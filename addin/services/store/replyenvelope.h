#pragma once

#include "dizaver/jsonhelper.h"

#include <optional>

/// The "data" of a reply of the template service; nothing unless the reply is a JSON object whose "result" is "ok".
inline std::optional<QJsonObject> replyData(const QByteArray &reply)
{
    const QJsonObject envelope = JsonHelper::convertByteArrayToQJson(reply);
    if (envelope["result"].toString() != "ok")
        return std::nullopt;
    return envelope["data"].toObject();
}
