#pragma once

#include "hullkit/ktriggercommand.h"

#include <QPointer>
#include <QVariantMap>

class KxMainWindow;
class KxTpTilboFeatureChartView;

/// Fills the chart feature task pane. It enters its window's command table as "TpChartFeature", where the host and
/// the per-app state find it and call its slots by name.
class KxTpTilboFeatureChartCommand : public KTriggerCommand
{
    Q_OBJECT
public:
    KxTpTilboFeatureChartCommand(KxMainWindow *mainWindow, QObject *parent);

    KCommand *clone(QObject *host, QObject *parent) override;

public slots:
    /// The pane was opened; the map says from where, and may carry an event for the page.
    void onOpenTpbyAction(const QVariantMap &action);
    void onChartTypeChanged(const QVariantMap &);

protected:
    QWidget *createExtendedWidget(QWidget *parent) override;

private:
    QPointer<KxTpTilboFeatureChartView> m_view;
};
