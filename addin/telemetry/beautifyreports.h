#pragma once

#include "telemetry/kchartreportinfo.h"

// Events of the chart-style galleries. `floating` is true for the quick-help bar and false for the ribbon's drop-down.

void reportBeautifyDefaultListDisplay(const QString &entryId, const QString &trackId, bool floating);
void reportBeautifyDefaultItemDisplay(const QString &entryId, const QString &trackId, bool floating, int index);
void reportBeautifyDefaultItemClick(const QString &entryId, const QString &trackId, bool floating, int index);

void reportBeautifyPageDisplay(bool floating, const QString &entryId, const QString &trackId);
void reportBeautifyMoreClick(bool floating, const QString &entryId, const QString &trackId, const QString &elementName);
void reportBeautifyItemDisplay(bool floating, const QString &entryId, const QString &trackId, int index,
                               const KRecommendInfo &record, const QString &recommendId);
/// `errorReason` is what the user was told when the step `act` failed, and empty when it succeeded.
void reportBeautifyItemClick(bool floating, const QString &entryId, const QString &trackId, int index,
                             const KRecommendInfo &record, const QString &act, const QString &errorReason,
                             const QString &recommendId);

/// Sends the fields with the component and the version.
void postBeautifyEvent(const QString &event, const KReportFields &fields);
/// Sends the fields with those, and with the entry and page of the gallery.
void postBeautifyReport(bool floating, const QString &event, const KReportFields &fields);
