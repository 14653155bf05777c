#include "standin/companions/ktilbocorelite/accountservice.h"
#include "standin/companions/ktilbocorelite/storeaccess.h"
#include "standin/companions/ktilbocorelite/themedicon.h"
#include "standin/host/network/savefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QWidget>

namespace standin {

namespace {

class ActivityService : public IKTilboActivityService
{
public:
    void requestActivities(QWidget *widget, const QString &code, const Callback &callback, int limit, int offset,
                           const QVariantMap &) override
    {
        const QUrl url(storeAddress("/activity/v1/list?code=" + QUrl::toPercentEncoding(code)));
        fetch(url, widget, [callback, limit, offset](const QByteArray &body) {
            QList<tilbo::ActivityData> activities;
            for (const auto activity : replyData(body).value("activities").toArray()) {
                activities.append(tilbo::ActivityData());
                for (const auto item : activity.toObject().value("items").toArray())
                    activities.last().items.append(item.toObject());
            }
            callback(activities.mid(offset, limit));
        });
    }
};

/// The remote configuration is asked for once, when the host brings the module up.
class CoreLite : public QObject, public IKTilboCoreLite
{
public:
    explicit CoreLite(QObject *parent)
        : QObject(parent)
    {
        fetch(QUrl(storeAddress("/config/v1/remote")), this,
              [this](const QByteArray &body) { m_config = replyData(body); });
    }

    bool isRemoteConfigReady() const override { return !m_config.isEmpty(); }
    QJsonObject remoteConfigValue(int id) const override { return m_config.value(QString::number(id)).toObject(); }
    IKTilboAccount *accountService() override { return &m_account; }
    IKTilboActivityService *activityService() override { return &m_activities; }

    QIcon themedIcon(const QString &path, const QString &styleColor, IconMode) override
    {
        return tintedFileIcon(path, styleColor);
    }

    QIcon themedIconEx(const QString &url, const QString &folder, QWidget *widget, const QString &styleColor,
                       IconMode) override
    {
        // Named after a digest, so that no address can steer where the file lands.
        const QString name = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex();
        const QString path = QDir(folder).filePath(name + (QUrl(url).path().endsWith(".svg") ? ".svg" : ".png"));
        if (!QFile::exists(path)) {
            fetch(QUrl(url), widget, [path, widget](const QByteArray &body) {
                if (!body.isEmpty() && saveFile(path, body))
                    widget->update();
            });
        }
        return tintedFileIcon(path, styleColor);
    }

private:
    AccountService m_account;
    ActivityService m_activities;
    QJsonObject m_config;
};

} // namespace

} // namespace standin

extern "C" IKTilboCoreLite *GetIKTilboCoreLite()
{
    static auto *const core = new standin::CoreLite(QCoreApplication::instance());
    return core;
}
