#pragma once

#include "telemetry/kxchartdialogbuttonreporter.h"

/// A button reporter that reports clicks and nothing else.
class KxChartDialogButtonClickReporter : public KxChartDialogButtonReporter
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    using KxChartDialogButtonReporter::KxChartDialogButtonReporter;
};
