#pragma once

#include "companions/downloadfailinfo.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace standin {

struct HttpRequest
{
    QUrl url;
    bool isPost = false;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    int timeout = 0;               ///< Milliseconds; 20 s unless positive.
    bool isTimeoutRenewed = false; ///< The timeout limits each silence, not the whole transfer.
    bool followsRedirects = true;
    bool isUrgent = false; ///< Overtakes the requests that wait for a connection.
    int retries = 0;       ///< Further attempts after a network failure before the first byte.
    qint64 sizeLimit = 16 << 20;
};

/// Exactly one of finished and failed runs, and never before HttpClient::send() has returned.
struct HttpHandlers
{
    /// When set, gets each piece of the body as it arrives; total is -1 when unknown.
    std::function<void(const QByteArray &piece, qint64 received, qint64 total)> received;
    std::function<void(const QByteArray &body)> finished;
    std::function<void(const ktilboresnetwork::DownloadFailInfo &)> failed;
};

ktilboresnetwork::DownloadFailInfo makeFailure(ktilboresnetwork::FailKind kind, const QUrl &url, const QString &text);

/// HTTP as the companions need it: http and https only, certificates verified, no cookie jar, and no credentials
/// carried across a redirect to another origin. Deleting the client drops its transfers without a callback.
class HttpClient : public QObject
{
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    void send(const HttpRequest &request, HttpHandlers handlers);
    /// Gives up everything that is under way, without a callback.
    void dropTransfers();

private:
    QNetworkAccessManager *m_manager;
};

} // namespace standin
