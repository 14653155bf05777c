#pragma once

#include "services/store/krecommendinfo.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>

/// The fields of an event. A key in braces is a placeholder: its value is worked out when the event is posted.
using KReportFields = QHash<QString, QString>;

/// One placeholder for each of the names, which are given without braces.
KReportFields placeholders(std::initializer_list<const char *> names);

/// What was seen or touched: the makings of one telemetry event.
struct KChartReportInfo
{
    KRecommendInfo record; ///< Has no id when the event concerns no template.
    QPointer<QObject> widget;
    QString pagePath;    ///< "module@page@first entry"; any part may be empty or missing.
    QString elementPath; ///< "element@module".
    KReportFields params;
};

/// A report with the kind of thing it is about: "page", "button", "resource" or "moudle".
struct KChartTypedReportInfo : KChartReportInfo
{
    QString elementType;
};

/// The widget's dynamic properties with names in braces, as fields. One without a value becomes a placeholder.
KReportFields collectReportProperties(const QObject *widget);

// In all of these the widget's report properties win over an extra field of the same name.
KChartReportInfo makeResourceButtonReportInfo(const QString &pagePath, const QString &elementPath, QObject *widget,
                                              const KRecommendInfo &record, const KReportFields &extra = {});
KChartReportInfo makeButtonReportInfo(const QString &pagePath, const QString &elementPath, QObject *widget,
                                      const KReportFields &extra = {});
KChartReportInfo makeItemReportInfo(const QString &elementPath, QObject *widget, const KRecommendInfo &record,
                                    const KReportFields &extra = {});
KChartReportInfo makeElementReportInfo(const QString &elementPath, QObject *widget, const KReportFields &extra = {});
KChartReportInfo makePageReportInfo(QObject *widget, const QString &pagePath, const KReportFields &extra = {});
