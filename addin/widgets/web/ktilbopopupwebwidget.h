#pragma once

#include "widgets/web/ktilbopopupwebbase.h"

/// The web popup with rounded corners and a border line. The owner loads its page with init().
class KTilboPopupWebWidget : public KTilboPopupWebBase
{
    Q_OBJECT

public:
    explicit KTilboPopupWebWidget(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    dizaver::KxCommonJsApi *initJsObject() override;
    QWidget *createWaitingWidget() override;
};
