#pragma once

#include "companions/iktilbocorelite.h"

#include <QObject>

namespace standin {

/// Shows the host's account to the add-in.
class AccountService : public IKTilboAccount
{
public:
    bool isLogin() const override;
    void login(const QVariantMap &params, const std::function<void(bool)> &finished) override;
    bool isLoginEntryHidden() const override;

    QString userId() const override;
    QString cookie() const override;
    QString userPicture() const override;

    void connectLoginStatusChanged(QObject *receiver, const char *member) override;
    void connectUserInfoChanged(QObject *receiver, const char *member) override;

private:
    /// The picture is fetched once for each user, when it is first asked for.
    mutable QString m_pictureUser;
    mutable QObject m_pictureRequests;
};

} // namespace standin
