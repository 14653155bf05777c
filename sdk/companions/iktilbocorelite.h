#pragma once

#include <QIcon>
#include <QJsonObject>
#include <QList>
#include <QVariantMap>

#include <functional>

class QWidget;

/// The user's account with the template store.
class IKTilboAccount
{
public:
    virtual ~IKTilboAccount() = default;

    virtual bool isLogin() const = 0;
    /// Opens the sign-in dialog and returns at once. The callback may be empty.
    virtual void login(const QVariantMap &params, const std::function<void(bool signedIn)> &finished) = 0;
    virtual bool isLoginEntryHidden() const = 0;

    /// These are empty while nobody is signed in.
    virtual QString userId() const = 0;
    virtual QString cookie() const = 0;
    /// A local file, which may be still to come; KCloudSvrProxy announces its arrival.
    virtual QString userPicture() const = 0;

    /// The member is a SLOT() or SIGNAL() without arguments.
    virtual void connectLoginStatusChanged(QObject *receiver, const char *member) = 0;
    virtual void connectUserInfoChanged(QObject *receiver, const char *member) = 0;
};

namespace tilbo {

struct ActivityData
{
    /// The configuration object of each item.
    QList<QJsonObject> items;
};

} // namespace tilbo

/// The store's campaigns.
class IKTilboActivityService
{
public:
    using Callback = std::function<void(const QList<tilbo::ActivityData> &)>;

    virtual ~IKTilboActivityService() = default;

    /// Calls back later, with an empty list on failure, unless the widget is gone by then.
    virtual void requestActivities(QWidget *widget, const QString &code, const Callback &callback, int limit,
                                   int offset, const QVariantMap &extra) = 0;
};

/// The lite core companion: the account, the remote configuration, activities and themed icons.
class IKTilboCoreLite
{
public:
    enum IconMode { TintedIcon = 1 };

    virtual ~IKTilboCoreLite() = default;

    virtual bool isRemoteConfigReady() const = 0;
    virtual QJsonObject remoteConfigValue(int id) const = 0;
    virtual IKTilboAccount *accountService() = 0;
    virtual IKTilboActivityService *activityService() = 0;

    /// The icon of a file, painted in that style colour of the theme (empty: the default one).
    virtual QIcon themedIcon(const QString &path, const QString &styleColor, IconMode mode) = 0;
    /// The same for an address. The file is kept in the folder; the widget is repainted when it has arrived.
    virtual QIcon themedIconEx(const QString &url, const QString &folder, QWidget *widget, const QString &styleColor,
                               IconMode mode) = 0;
};
