#pragma once

#include "widgets/web/ktilbopopupwebbase.h"

/// The older, plain web popup, which loads its page when it is made.
class KTilboPopupWebWidgetLegacy final : public KTilboPopupWebBase
{
    Q_OBJECT

public:
    KTilboPopupWebWidgetLegacy(QWidget *parent, const QString &address, const QString &name);

protected:
    dizaver::KxCommonJsApi *initJsObject() override;
    QWidget *createWaitingWidget() override;
};
