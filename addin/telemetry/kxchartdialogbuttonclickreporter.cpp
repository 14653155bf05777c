#include "telemetry/kxchartdialogbuttonclickreporter.h"

#include <QEvent>

bool KxChartDialogButtonClickReporter::eventFilter(QObject *watched, QEvent *event)
{
    return event->type() == QEvent::MouseButtonRelease && KxChartDialogButtonReporter::eventFilter(watched, event);
}
