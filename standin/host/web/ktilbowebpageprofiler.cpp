/*
 * Logs how long a page takes to reach its stages. The clock runs from the first load start until
 * finish(); a reload in between does not reset it, and a mark outside that span logs nothing.
 */
#include "rudererazudizar/ktilbowebpageprofiler.h"

#include "dizaver/kxloggerlite.h"

#include <utility>

KTilboWebPageProfiler::KTilboWebPageProfiler(QString pageName)
    : m_pageName(std::move(pageName))
{}

void KTilboWebPageProfiler::cefLoadStart()
{
    if (!m_clock.isValid())
        m_clock.start();
}

void KTilboWebPageProfiler::mark(const QString &stage)
{
    if (m_clock.isValid())
        KxLoggerLite::writeInfo(
            "web", QString("%1: %2 after %3 ms").arg(m_pageName, stage, QString::number(m_clock.elapsed())));
}

void KTilboWebPageProfiler::finish(const QString &stage)
{
    mark(stage);
    m_clock.invalidate();
}
