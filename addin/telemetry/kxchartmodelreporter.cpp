#include "telemetry/kxchartmodelreporter.h"

#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgallerymodelabstractitem.h"
#include "telemetry/chartreports.h"
#include "telemetry/irecommendinfosource.h"

KxChartModelReporter::KxChartModelReporter(KGalleryAbstractModel *model)
    : QObject(model)
    , m_model(model)
{
    connect(model, &KGalleryAbstractModel::indexHovered, this, &KxChartModelReporter::onItemHovered);
}

void KxChartModelReporter::onItemHovered(int index)
{
    const KGalleryModelAbstractItem *item = m_model->element(index);
    if (!item || !item->inherits("KxChartPreviewItem"))
        return;
    if (const auto *source = dynamic_cast<const IRecommendInfoSource *>(item))
        reportResourceHover(makeItemReportInfo("resource@resource_list", this, source->recommendInfo()));
}

#include "moc_kxchartmodelreporter.cpp"
