#include "shell/gallery/kxchartoperationgalleryview.h"

#include "dizaver/klitestyle.h"
#include "services/document/jsapiservice.h"
#include "widgets/gallery/ktilbopaginggalleryview.h"

#include <QDialog>

KxChartOperationGalleryView::KxChartOperationGalleryView(QWidget *parent)
    : KxChartGalleryView(parent)
{
    constexpr int captionHeight = 23;
    pagingView()->hideBottomLabel();
    pagingView()->setItemExtraHeight(dp(captionHeight));
}

void KxChartOperationGalleryView::onOperationChanged(const QString &key)
{
    if (isLoading() && key == m_operationKey)
        return;

    startOver();
    m_operationKey = key;
    loadData();
}

void KxChartOperationGalleryView::requestPage(int request)
{
    requestCategoryPage(request, m_operationKey);
}

void KxChartOperationGalleryView::addEntryFields(QVariantMap &arguments) const
{
    arguments.insert("sceneEntry", "menu");
    arguments.insert("productEntry", QString("%1_%2_normal").arg(reportEntryName(), pageName()));
}

QVariantMap KxChartOperationGalleryView::dynamicChartArguments(const KRecommendInfo &record,
                                                               const QString &chartId) const
{
    QVariantMap arguments = KxChartGalleryView::dynamicChartArguments(record, chartId);
    arguments.insert("dschart_type", "map");
    addEntryFields(arguments);
    return arguments;
}

void KxChartOperationGalleryView::onNewMap(const QVariantMap &data)
{
    const QPointer guard(this);
    if (!ensureUserLogin() || !guard)
        return;

    QVariantMap params = data.value("params").toMap();
    addEntryFields(params);
    QVariantMap arguments = data;
    arguments.insert("params", params);

    // No answer at all means that nobody was there to make the map.
    const QVariantMap answer = callTilboJsApiService(nullptr, "tilbo.chart.orvNewMapChart", arguments).toMap();
    if (guard && dialog() && !answer.isEmpty() && answer.value("error_code").toInt() == 0)
        dialog()->close();
}

#include "moc_kxchartoperationgalleryview.cpp"
