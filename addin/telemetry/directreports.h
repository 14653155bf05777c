#pragma once

#include <QString>

struct KChartEnumReportInfo;
struct KRecommendInfo;

// Events with a fixed set of fields, which know nothing of the Insert Chart dialog.

void reportQuickbarClick();
void reportQuickbarDisplay();

/// The progress bar of a batch beautification has appeared.
void reportBatchBeautifyDisplay(const KChartEnumReportInfo &report);
/// Its stop button was clicked.
void reportBatchBeautifyClick(const KChartEnumReportInfo &report);

/// Feedback for the recommendation service. Only records that carry its key are reported.
void postVornelEvent(const QString &event, const KRecommendInfo &record);
void reportVornelClick(const KRecommendInfo &record);
void reportVornelShow(const KRecommendInfo &record);
