#pragma once

#include <QString>

namespace ktilboresnetwork {

/// Why a request or download failed. Pages and telemetry see the numbers.
enum class FailKind {
    Unspecified = -1,   ///< A failure that the add-in reports itself.
    InvalidRequest = 1, ///< No usable address, or a scheme other than http and https.
    Network = 2,
    HttpStatus = 3,
    Timeout = 4,
    CompanionMissing = 5,
    BadReply = 6, ///< Too large, unreadable, or not the promised size or digest.
    Storage = 7,  ///< The file could not be written.
};

/// The failure of a download or of an HTTP request.
struct DownloadFailInfo
{
    int errorCode = 0;  ///< The network layer's error code.
    int statusCode = 0; ///< The HTTP status, when there was one.
    QString description;
    QString url;
    QString detail;
    FailKind failKind = FailKind::Unspecified;
};

} // namespace ktilboresnetwork
