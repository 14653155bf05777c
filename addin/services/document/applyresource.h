#pragma once

#include <QString>
#include <QVariantMap>

class QObject;

// The ways in which a downloaded template reaches the document.

/// One call of the resource applier, logged and, when it fails, monitored. Sets result's "is_ok"; 0 is success.
int applyTilboResource(const QVariantMap &common, const QVariantMap &params, QVariantMap &result);

/// Inserts the template as a new chart and tags it with the id, in one undo step. The applier is told the main window
/// that the related object belongs to.
bool applyOnlineChart(QObject *related, const QString &resourcePath, const QString &id, const QString &resType,
                      bool isThemeOverride);

/// Inserts a dynamic chart or a map.
bool applyDataServiceChart(const QVariantMap &resInfo);

/// Restyles the selected chart in one undo step, or as part of the host's running format transaction.
bool applyChartStyleInTransaction(const QString &resourcePath, const QString &id, bool useDocTheme, int mode);

/// Writes one member of the selected chart's tag. A description that is not a tag is left alone.
void setChartShapeTag(const QString &key, const QString &value);
