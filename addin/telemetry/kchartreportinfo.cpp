#include "telemetry/kchartreportinfo.h"

#include "services/store/chartdisplaynames.h"
#include "telemetry/reportfields.h"

#include <QVariant>

KReportFields placeholders(std::initializer_list<const char *> names)
{
    KReportFields fields;
    for (const char *name : names)
        fields.insert(QString("{%1}").arg(name), {});
    return fields;
}

KReportFields collectReportProperties(const QObject *widget)
{
    if (!widget)
        return {};

    KReportFields fields;
    for (const QByteArray &property : widget->dynamicPropertyNames()) {
        const QString name = QString::fromUtf8(property);
        const auto key = placeholderName(name);
        if (!key)
            continue;

        const QString text = widget->property(property).toString();
        if (text.isEmpty())
            fields.insert(name, {});
        else if (*key == "first_cat_name")
            fields.insert(*key, chartCategoryDisplayName(text, false));
        else if (*key == "scene_first_cat_name")
            fields.insert("first_cat_name", text);
        else if (*key == "second_cat_name")
            fields.insert(*key, chartTypeDisplayName(text));
        else
            fields.insert(*key, text);
    }
    return fields;
}

KChartReportInfo makeResourceButtonReportInfo(const QString &pagePath, const QString &elementPath, QObject *widget,
                                              const KRecommendInfo &record, const KReportFields &extra)
{
    KReportFields params = extra;
    params.insert(collectReportProperties(widget));
    return {record, widget, pagePath, elementPath, params};
}

KChartReportInfo makeButtonReportInfo(const QString &pagePath, const QString &elementPath, QObject *widget,
                                      const KReportFields &extra)
{
    return makeResourceButtonReportInfo(pagePath, elementPath, widget, {}, extra);
}

KChartReportInfo makeItemReportInfo(const QString &elementPath, QObject *widget, const KRecommendInfo &record,
                                    const KReportFields &extra)
{
    return makeResourceButtonReportInfo({}, elementPath, widget, record, extra);
}

KChartReportInfo makeElementReportInfo(const QString &elementPath, QObject *widget, const KReportFields &extra)
{
    return makeResourceButtonReportInfo({}, elementPath, widget, {}, extra);
}

KChartReportInfo makePageReportInfo(QObject *widget, const QString &pagePath, const KReportFields &extra)
{
    return makeResourceButtonReportInfo(pagePath, {}, widget, {}, extra);
}
