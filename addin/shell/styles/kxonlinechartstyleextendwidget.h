#pragma once

#include "shell/styles/kxonlinechartstylewidget.h"

/// The online styles in the ribbon gallery's drop-down: a header over a scrolling grid. Belongs to the host's popup.
class KxOnlineChartStyleExtendWidget : public KxOnlineChartStyleWidget
{
    Q_OBJECT

public:
    KxOnlineChartStyleExtendWidget(float rowsShown, int rows, int columns, KxOnlineChartStyleModel *model,
                                   QWidget *parent, KGalleryAbstractModel *hostModel);

public slots:
    void onCheckMore();

protected:
    void paintEvent(QPaintEvent *event) override;
};
