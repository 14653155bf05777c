#pragma once

#include "widgets/account/ktilbouserinfobase.h"

/// The older account area, which stays visible and shows the avatar of a signed-in user.
class KTilboUserInfoWidgetLegacy : public KTilboUserInfoBase
{
    Q_OBJECT

public:
    explicit KTilboUserInfoWidgetLegacy(QWidget *parent);

protected:
    KTilboPopupWebBase *createPanel(const QString &url) override;
};
