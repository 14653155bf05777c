#pragma once

#include "telemetry/kchartreportinfo.h"

#include <QVariant>

/// The widget's own property, else that of its dialog.
QVariant readReportProperty(QObject *widget, const QString &name, const QVariant &fallback);

QString reportEntryId(const KChartTypedReportInfo &info);
QString reportTrackId(const KChartTypedReportInfo &info);

/// Page and module of a report. What the report leaves out is taken from the current page of the widget's dialog.
QString reportPageName(const KChartTypedReportInfo &info);
QString reportModuleName(const KChartTypedReportInfo &info);

/// The store's code for a position: "tilbo_chart.page.module.element[type]". Empty when the page is unknown.
QString formatNoxPath(const KChartTypedReportInfo &info);
/// The nox path of the current page of the widget's dialog.
QString widgetPageNox(QObject *widget);

KReportFields makeCommonReportParams(const KChartTypedReportInfo &info);
KReportFields makeResourceReportParams(const KChartTypedReportInfo &info);

/// The value of a single placeholder, named without its braces. Empty for an unknown name.
QString resolveReportPlaceholder(const QString &name, const KChartTypedReportInfo &info);
/// Replaces every placeholder. Single placeholders win over groups, and groups over plain fields.
KReportFields expandReportParams(const KReportFields &fields, const KChartTypedReportInfo &info);
