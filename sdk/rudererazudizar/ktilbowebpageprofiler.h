#pragma once

#include <QElapsedTimer>
#include <QString>

/// Writes to the host's log how long a page took to reach each stage of its loading.
class KTilboWebPageProfiler
{
public:
    explicit KTilboWebPageProfiler(QString pageName);

    /// Starts the clock, unless it is running.
    void cefLoadStart();
    void mark(const QString &stage);
    /// Marks the last stage and stops the clock.
    void finish(const QString &stage);

private:
    QString m_pageName;
    QElapsedTimer m_clock;
};
