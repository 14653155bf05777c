#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

/// Reports a display when a page is shown, and how long it stayed when it is hidden.
/// Its creator installs it as the page's event filter.
class KxChartPageReporter : public QObject
{
    Q_OBJECT

public:
    KxChartPageReporter(QObject *parent, const QString &pagePath);

    const QString &pagePath() const { return m_pagePath; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    virtual void reportStay();
    virtual void reportDisplay();

    void setPagePath(const QString &pagePath) { m_pagePath = pagePath; }
    void restartTimer() { m_timer.start(); }

private:
    QElapsedTimer m_timer;
    QString m_pagePath;
};
