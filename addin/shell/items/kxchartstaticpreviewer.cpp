#include "shell/items/kxchartstaticpreviewer.h"

#include "shell/items/kxchartpreviewitem.h"

KxChartStaticPreviewer::KxChartStaticPreviewer(KxChartPreviewItem *item, const QString &url)
    : KxChartPreviewer(item)
    , m_image(this, 0, url)
{
    connect(&m_image, &KxChartPreviewImage::loadFinish, this, &KxChartPreviewer::onLoadFinish);
}

void KxChartStaticPreviewer::onLoadFinish(bool)
{
    // This also has the item painted again, which reads the outcome from the picture.
    item()->setLoading(false);
}

#include "moc_kxchartstaticpreviewer.cpp"
