#pragma once

#include "services/batch/kxchartshapeenummgr.h"
#include "telemetry/kchartenumreportinfo.h"

#include <QPointer>
#include <QWidget>

class KTransEnum;

/// Restyles the charts of a batch inside one transaction, behind a progress bar with a stop button, and ends with
/// a toast. The batch runner owns the one instance and uses it for every run.
class KxChartEnumEventDelegate : public QObject, public IEnumEventDelegate, public IChartShapeAccept
{
    Q_OBJECT

public:
    KxChartEnumEventDelegate();

    /// The runner's delegate factory.
    static KxChartShapeEnumMgr::Delegate create();

    void onEnumStart(const KChartEnumParam &param, IShapeEnumNotify *owner) override;
    void onEnumFinished() override;
    void onEnumStopped() override;
    void onEnumStartFailed(IShapeEnumNotify *owner) override;
    void accept(oldapi::ZmoChart *chart, qint64 total) override;

private slots:
    void onClickBarButton(const QString &barId, const QString &action);

private:
    QString progressText() const;
    static QString someLeftText(qint64 succeeded, qint64 remaining);
    void showProgressBar();
    void updateProgressText();
    void closeProgressBar();
    void showBatchToast(QWidget *view, bool success, const QString &text);
    void reset(bool commit);

    qint64 m_succeeded = 0;
    qint64 m_total = 0;
    KChartEnumParam m_param;
    /// Where bar and toast appear. Found at the start, since the owner may be half destroyed by the end.
    QPointer<QWidget> m_view;
    QString m_barId;
    KTransEnum *m_transaction;
    KChartEnumReportInfo m_report;
};
