#pragma once

#include "shell/styles/kxonlinechartstylewidget.h"

/// The online styles in the quick-help bar: a header over four styles, fetched when the widget is shown.
/// Belongs to the host's popup.
class KxOnlineChartStyleQhWidget : public KxOnlineChartStyleWidget
{
    Q_OBJECT

public:
    /// How many online styles the bar shows, and so asks the store for.
    static constexpr int StyleCount = 4;

    KxOnlineChartStyleQhWidget(KxOnlineChartStyleModel *model, QWidget *parent, KGalleryAbstractModel *hostModel);

public slots:
    void onCheckMoreOther();

protected:
    void showEvent(QShowEvent *event) override;
};
