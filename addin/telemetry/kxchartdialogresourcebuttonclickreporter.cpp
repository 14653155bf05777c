#include "telemetry/kxchartdialogresourcebuttonclickreporter.h"

#include "telemetry/chartreports.h"

KxChartDialogResourceButtonClickReporter::KxChartDialogResourceButtonClickReporter(const QString &elementPath,
                                                                                   const KRecommendInfo &record,
                                                                                   QObject *widget,
                                                                                   const QString &pagePath)
    : KxChartDialogButtonClickReporter(elementPath, widget, pagePath)
    , m_record(record)
{}

void KxChartDialogResourceButtonClickReporter::reportClick()
{
    if (isIgnored())
        return;

    KChartReportInfo info = reportInfo();
    info.record = m_record;
    reportButtonClick(info);
}
