#pragma once

#include "widgets/web/ktilbopopupwebwidget.h"

#include <QPointer>
#include <QVariantMap>

/// The store's page on which the user composes a map. It hangs below the "custom map" button.
class KxOnlineNewMapPopupWidget : public KTilboPopupWebWidget
{
    Q_OBJECT

public:
    using KTilboPopupWebWidget::KTilboPopupWebWidget;

    /// Also true in the gap between the button and the popup.
    bool isUnder() override;

signals:
    void sigNewMap(const QVariantMap &data);

public slots:
    void forceHidePop();

protected:
    dizaver::KxCommonJsApi *initJsObject() override;
    QWidget *createWaitingWidget() override;

private:
    QPointer<QWidget> m_loadWidget;
};
