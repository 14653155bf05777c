#pragma once

#include "telemetry/kchartreportinfo.h"

#include <QObject>
#include <QString>

/// Reports the display of a widget, its clicks and, when its "dchover" property is set, the pointer entering it.
/// A child of the widget. The widget's properties decide once, at construction, what is reported: "noxIgnore" silences
/// it, and a widget with report properties has its clicks taken from its signal unless "ignorToken" is set.
class KxChartDialogButtonReporter : public QObject
{
public:
    /// Without an element path the widget's object name serves; without a page path, its dialog's current page.
    KxChartDialogButtonReporter(const QString &elementPath, QObject *widget, const QString &pagePath = {});

    /// Creates a reporter and makes it the widget's event filter.
    static KxChartDialogButtonReporter *install(const QString &elementPath, QObject *widget,
                                                const QString &pagePath = {});

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    virtual void reportDisplay();
    virtual void reportClick();
    virtual void reportHover();

    bool isIgnored() const { return m_ignored; }
    KChartReportInfo reportInfo() const;

private:
    void connectClickSignal(QObject *widget);

    QString m_elementPath;
    QString m_pagePath;
    bool m_hoverEnabled = false;
    bool m_clickBySignal = false;
    bool m_ignored = false;
};
