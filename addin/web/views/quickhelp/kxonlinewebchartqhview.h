#pragma once

#include "web/views/quickhelp/kxonlinechartqhview.h"

/// The word processor's quick-help page for web charts. While it is shown, the bar leaves the application's events to
/// it.
class KxOnlineWebChartQhView : public KxOnlineChartQhView
{
    Q_OBJECT
public:
    using KxOnlineChartQhView::KxOnlineChartQhView;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
