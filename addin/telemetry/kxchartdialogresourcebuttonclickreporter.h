#pragma once

#include "services/store/krecommendinfo.h"
#include "telemetry/kxchartdialogbuttonclickreporter.h"

/// Reports the clicks of a button that acts on a template. Its creator installs it as the button's event filter.
class KxChartDialogResourceButtonClickReporter : public KxChartDialogButtonClickReporter
{
public:
    KxChartDialogResourceButtonClickReporter(const QString &elementPath, const KRecommendInfo &record, QObject *widget,
                                             const QString &pagePath);

    /// For a button that moves on to another template.
    void setRecord(const KRecommendInfo &record) { m_record = record; }

protected:
    void reportClick() override;

private:
    KRecommendInfo m_record;
};
