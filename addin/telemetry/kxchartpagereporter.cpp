#include "telemetry/kxchartpagereporter.h"

#include "telemetry/chartreports.h"

#include <QEvent>

KxChartPageReporter::KxChartPageReporter(QObject *parent, const QString &pagePath)
    : QObject(parent)
    , m_pagePath(pagePath)
{}

bool KxChartPageReporter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Show)
        reportDisplay();
    else if (event->type() == QEvent::Hide)
        reportStay();
    return false;
}

void KxChartPageReporter::reportStay()
{
    if (!m_pagePath.isEmpty())
        reportPageStay(makePageReportInfo(this, m_pagePath), m_timer.isValid() ? int(m_timer.elapsed()) : 0);
}

void KxChartPageReporter::reportDisplay()
{
    if (!m_pagePath.isEmpty())
        reportPageDisplay(makePageReportInfo(this, m_pagePath));
    restartTimer();
}

#include "moc_kxchartpagereporter.cpp"
