#pragma once

#include "telemetry/kchartreportinfo.h"

/// Builds the fields of one event of the online chart pages and sends it.
void postChartReport(const QString &event, const KChartTypedReportInfo &info, const KReportFields &extra = {});

void reportButtonDisplay(const KChartReportInfo &info);
void reportButtonClick(const KChartReportInfo &info);
/// Sends "tilbo_chart_<action>".
void reportButtonEvent(const QString &action, const KChartReportInfo &info);
void reportButtonAction(const KChartReportInfo &info, const QString &act);

void reportResourceDisplay(const KChartReportInfo &info);
void reportResourceHover(const KChartReportInfo &info);
void reportResourceAction(const KChartReportInfo &info, const QString &act);

/// With a module, reports the display of that module of the dialog's current page.
void reportPageDisplay(const KChartReportInfo &info, const QString &module = {});
void reportPageStay(const KChartReportInfo &info, int milliseconds);
