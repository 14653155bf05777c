#pragma once

#include "telemetry/kchartreportinfo.h"

#include <QVariant>

#include <optional>

/// The version that the chart pages and the batch report themselves with.
inline constexpr char chartReportVersion[] = "2024.11";

/// The local time, as events carry it.
QString reportEventTime();
/// False without the account service.
bool isReportedUserSignedIn();

/// What stands between the braces of a placeholder's key; nothing for a plain key.
std::optional<QString> placeholderName(const QString &key);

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
