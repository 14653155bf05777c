#include "telemetry/kxchartdialogbuttonreporter.h"

#include "telemetry/chartreports.h"
#include "widgets/controls/kxliteradiogroup.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

KxChartDialogButtonReporter::KxChartDialogButtonReporter(const QString &elementPath, QObject *widget,
                                                         const QString &pagePath)
    : QObject(widget)
    , m_elementPath(elementPath)
    , m_pagePath(pagePath)
    , m_ignored(widget && widget->property("noxIgnore").toBool())
{
    if (!widget || m_ignored)
        return;

    m_hoverEnabled = widget->property("dchover").toBool();
    m_clickBySignal = !collectReportProperties(widget).isEmpty() && !widget->property("ignorToken").toBool();
    if (m_clickBySignal)
        connectClickSignal(widget);
}

KxChartDialogButtonReporter *KxChartDialogButtonReporter::install(const QString &elementPath, QObject *widget,
                                                                  const QString &pagePath)
{
    auto *reporter = new KxChartDialogButtonReporter(elementPath, widget, pagePath);
    widget->installEventFilter(reporter);
    return reporter;
}

void KxChartDialogButtonReporter::connectClickSignal(QObject *widget)
{
    // Queued, so that the placeholders are resolved after the click has had its effect.
    const auto slot = &KxChartDialogButtonReporter::reportClick;
    if (auto *group = qobject_cast<KxLiteRadioGroup *>(widget))
        connect(group, &KxLiteRadioGroup::currentIndexChanged, this, slot, Qt::QueuedConnection);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        connect(button, &QAbstractButton::clicked, this, slot, Qt::QueuedConnection);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        connect(label, &QLabel::linkActivated, this, slot);
}

bool KxChartDialogButtonReporter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Show)
        reportDisplay();
    else if (event->type() == QEvent::MouseButtonRelease && !m_clickBySignal)
        reportClick();
    else if (event->type() == QEvent::Enter && m_hoverEnabled)
        reportHover();
    return false;
}

void KxChartDialogButtonReporter::reportDisplay()
{
    if (!m_ignored)
        reportButtonDisplay(reportInfo());
}

void KxChartDialogButtonReporter::reportClick()
{
    if (!m_ignored)
        reportButtonClick(reportInfo());
}

void KxChartDialogButtonReporter::reportHover()
{
    if (!m_ignored)
        reportButtonEvent("hover", reportInfo());
}

KChartReportInfo KxChartDialogButtonReporter::reportInfo() const
{
    QObject *widget = parent();
    const QString element = m_elementPath.isEmpty() && widget ? widget->objectName() : m_elementPath;
    return makeButtonReportInfo(m_pagePath, element, widget);
}
