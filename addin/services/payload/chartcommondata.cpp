#include "services/payload/chartcommondata.h"

#include "services/companions/chartservice.h"
#include "services/document/datasource.h"
#include "services/document/hostaccess.h"
#include "services/host/client.h"
#include "services/payload/chartgrids.h"
#include "zmo/ikdocument.h"
#include "zmo/kcharthostdatasourceprovider.h"
#include "zmo/kctchart.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

constexpr int defaultTypeCode = 0xD2000;
/// A type that can only be had by converting an existing chart.
constexpr int conversionOnlyTypeCode = 0x140000;

std::unique_ptr<IKWorkingChart> createWorkingChart(IKTilboChartService &service, const QString &chartType)
{
    int code = service.chartTypeFromName(chartType);
    if (code == 0)
        code = defaultTypeCode;
    if (chart::KCTChart *current = service.currentChart())
        return service.createChartFromChart(current, code);

    if (code == conversionOnlyTypeCode)
        code = defaultTypeCode;
    if (isQelApp() && service.selectionState() == IKTilboChartService::DataCells)
        return createChartFromHostData(code);

    using Provider = chart::transport::KChartHostDataSourceProvider;
    const std::unique_ptr<Provider, void (*)(Provider *)> samples(new Provider, releaseDataSourceProvider);
    samples->loadImitateData(chart::KCTImitateSeriesCollectionData::dataByChartType(code));
    return service.createChartFromDataSource(code, samples.get());
}

/// Templates are previewed with a title, also when the user's chart shows none.
void prepareTitle(chart::KCTChart &model)
{
    model.setIsAutoTitleDeleted(false);
    model.ensureChartTitle();

    chart::KCTEditableText *title = model.titleText();
    if (model.isChartTitleUseDataSourceText() || (title && !title->formulaContext().isEmpty()))
        model.updateChartTitleText();
    else if (title)
        title->updateText();
}

QVariantMap dataNode(const KxChartCommonData &data)
{
    return data.value("root_node").toMap().value("data").toMap();
}

} // namespace

KxChartCommonData buildChartCommonData(const QString &chartType)
{
    IKDocument *document = activeDocument();
    IKDocumentGuard *guard = document ? document->guard() : nullptr;
    const bool isEngaged = guard && guard->state() == 0 && SUCCEEDED(guard->engage());
    const auto release = qScopeGuard([&] {
        if (isEngaged)
            guard->release();
    });

    QString typeName = chartType;
    QString title;
    QStringList categoryTitles;
    QVariantList chartData;

    IKTilboChartService *service = tilboChartService();
    const std::unique_ptr<IKWorkingChart> working = service ? createWorkingChart(*service, chartType) : nullptr;
    if (chart::KCTChart *model = working ? working->chartModel() : nullptr) {
        typeName = service->chartTypeName(model->chartTypeEx());
        prepareTitle(*model);
        title = service->chartTitleText(model);

        const QSize limit = chartDataSizeLimit(chartType);
        const TextGrid series = readSeriesGrid(*model, limit);
        fillChartData(readCategoryGrid(*model, series.size() - 1, limit), series, categoryTitles, chartData);
    }

    const QVariantMap data{{"chart_title", title}, {"category_titles", categoryTitles}, {"chart_data", chartData}};
    return {
        {"data_comment", "Tilbo美化3.0标准数据格式"},
        {"data_describe_type", "dt_chart"},
        {"data_version", "3.0"},
        {"root_node", QVariantMap{{"node_type", "nt_chart"}, {"chart_type", typeName}, {"data", data}}},
    };
}

bool isChartDataEmpty(const KxChartCommonData &data)
{
    const QVariantMap node = dataNode(data);
    return node.value("category_titles").toList().isEmpty() && node.value("chart_data").toList().isEmpty();
}

bool isChartDataInconsistent(const KxChartCommonData &data)
{
    const QVariantMap node = dataNode(data);
    const int categories = node.value("category_titles").toList().size();
    const QVariantList entries = node.value("chart_data").toList();
    return std::any_of(entries.begin(), entries.end(), [categories](const QVariant &entry) {
        return entry.toMap().value("series_data").toList().size() != categories;
    });
}
