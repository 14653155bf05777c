#pragma once

#include "widgets/account/ktilbouserinfobase.h"

/// The current account area. It is only an invitation to sign in: it hides itself once the user has, and where the
/// account service hides the entry.
class KTilboUserInfoWidget : public KTilboUserInfoBase
{
    Q_OBJECT

public:
    explicit KTilboUserInfoWidget(QWidget *parent);

    void setIconDir(const QString &folder) { m_iconDir = folder; }

public slots:
    void onLoginStatusChanged() override;

protected:
    KTilboPopupWebBase *createPanel(const QString &url) override;

private:
    QString m_iconDir;
};
