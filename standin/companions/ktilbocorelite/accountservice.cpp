#include "standin/companions/ktilbocorelite/accountservice.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/kcloudsvrproxy.h"
#include "dizaver/kxloggerlite.h"
#include "standin/companions/ktilbocorelite/storeaccess.h"
#include "standin/host/core/account.h"
#include "standin/host/core/environment.h"
#include "standin/host/core/hostapplication.h"
#include "standin/host/network/savefile.h"

#include <QDialog>
#include <QFile>

#include <utility>

namespace standin {

static Account *account()
{
    return HostApplication::instance()->account();
}

bool AccountService::isLogin() const
{
    return account()->isSignedIn();
}

void AccountService::login(const QVariantMap &params, const std::function<void(bool)> &finished)
{
    KxLoggerLite::writeInfo("ktilbocorelite", "sign-in asked for by " + JsonHelper::variantMapSerialize(params));
    const QDialog *dialog = account()->showSignInDialog();
    if (finished)
        QObject::connect(dialog, &QDialog::finished, dialog, [finished] { finished(account()->isSignedIn()); });
}

bool AccountService::isLoginEntryHidden() const
{
    return Environment::setting("common/hideLoginEntry").toBool();
}

QString AccountService::userId() const
{
    return account()->userName();
}

QString AccountService::cookie() const
{
    return account()->cookie();
}

QString AccountService::userPicture() const
{
    if (!isLogin())
        return {};

    const QString fileName = QUrl::toPercentEncoding(userId()) + ".png";
    const QString path = Environment::dataDir() + "/avatars/" + fileName;
    if (std::exchange(m_pictureUser, userId()) != userId() && !QFile::exists(path)) {
        fetch(QUrl(storeAddress("/avatar/" + fileName)), &m_pictureRequests, [path](const QByteArray &body) {
            if (!body.isEmpty() && saveFile(path, body))
                emit HostApplication::instance()->cloudSvrProxy()->eventNotify("thumbnailChange");
        });
    }
    return path;
}

void AccountService::connectLoginStatusChanged(QObject *receiver, const char *member)
{
    QObject::connect(account(), SIGNAL(changed()), receiver, member);
}

void AccountService::connectUserInfoChanged(QObject *receiver, const char *member)
{
    QObject::connect(account(), SIGNAL(profileChanged()), receiver, member);
}

} // namespace standin
