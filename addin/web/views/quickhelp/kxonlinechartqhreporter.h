#pragma once

#include <QObject>

/// Reports the showing and the pressing of the quick-help button that it is a child and an event filter of.
class KxOnlineChartQhReporter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
