#pragma once

#include <QString>
#include <QVariantMap>

namespace ktilboresnetwork {

/// The outcome of a finished download.
struct DownloadSuccessInfo
{
    QString filePath;    ///< Empty when no file was asked for, or the resource has none.
    QVariantMap details; ///< What the store said of a resource fetched by id; a dynamic chart's "third_id".
};

} // namespace ktilboresnetwork
