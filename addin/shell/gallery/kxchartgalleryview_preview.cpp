#include "shell/gallery/kxchartgalleryview.h"

#include "services/paths/datafolders.h"
#include "services/store/chartdisplaynames.h"
#include "shell/items/kxchartpreviewitem.h"
#include "telemetry/kxchartdialogresourcebuttonclickreporter.h"
#include "telemetry/kxchartpagereporter.h"
#include "widgets/preview/ktilbodialogpreview.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>

namespace {

constexpr char previewPage[] = "@preview_page";

QString previewTitle(const KRecommendInfo &record)
{
    const bool dynamic = record.type == KRecommendInfo::DynamicChart;
    return QString("%1 · %2").arg(QCoreApplication::translate("KxOnlineChartGalleryCommand", "chart"),
                                  dynamic ? record.name : chartTypeDisplayName(record.chartType));
}

} // namespace

bool KxChartGalleryView::isPreviewVisible() const
{
    return m_preview && m_preview->isVisible();
}

void KxChartGalleryView::createPreview()
{
    m_preview = new KTilboDialogPreview(dialog());
    m_preview->installEventFilter(new KxChartPageReporter(m_preview, previewPage));

    for (QAbstractButton *button : m_preview->findChildren<QAbstractButton *>()) {
        if (!button->objectName().contains("use_btn"))
            continue;
        button->setProperty("{noxAsPrenox}", QString());
        button->setProperty("{chart_category}", QString());
        // showPreview() gives it the record.
        auto *reporter = new KxChartDialogResourceButtonClickReporter(button->objectName(), {}, button, previewPage);
        button->installEventFilter(reporter);
        m_useButtonReporter = reporter;
    }

    connect(m_preview, &KTilboDialogPreview::prevClicked, this, &KxChartGalleryView::onPreviewPrevClicked);
    connect(m_preview, &KTilboDialogPreview::nextClicked, this, &KxChartGalleryView::onPreviewNextClicked);
    connect(m_preview, &KTilboDialogPreview::insertClicked, this, &KxChartGalleryView::onPreviewInsertClicked);
    connect(m_preview, &KTilboDialogPreview::collectClicked, this, &KxChartGalleryView::onPreviewCollectClicked);
}

void KxChartGalleryView::showPreview(KxChartPreviewItem *item)
{
    if (!item || !item->hasData() || indexOf(item) < 0)
        return;
    if (!m_preview)
        createPreview();

    setCurrentItem(item);
    m_preview->setNavigationEnabled(previewItemAt(currentIndex() - 1), previewItemAt(currentIndex() + 1));

    const KRecommendInfo &record = item->recommendInfo();
    if (m_useButtonReporter)
        m_useButtonReporter->setRecord(record);

    // Whoever looks at another template no longer wants the one that is on its way.
    if (m_downloadingItem != item)
        endDownload();
    m_preview->setLoading(m_downloadingItem == item);

    const QString url = record.bigGifUrl.isEmpty() ? record.bigThumbUrl : record.bigGifUrl;
    if (!url.isEmpty()) {
        m_preview->setCollected(true, false);
        m_preview->showPreview(url, imageFilePathForUrl(url), record.id, previewTitle(record),
                               record.isStoreTemplate ? KTilboDialogPreview::Premium : KTilboDialogPreview::Standard,
                               false);
    } else if (record.zoneDefault) {
        m_preview->setCollected(false, false);
        m_preview->showPreview(QPixmap::fromImage(item->image()), record.id, previewTitle(record),
                               KTilboDialogPreview::Free);
    }
}

void KxChartGalleryView::onItemPreviewClicked()
{
    auto *item = qobject_cast<KxChartPreviewItem *>(sender());
    if (!item)
        return;

    showPreview(item);
    reportItemButtonClick("preview@resource_list", item->recommendInfo());
}

void KxChartGalleryView::onPreviewPrevClicked()
{
    showPreview(previewItemAt(currentIndex() - 1));
}

void KxChartGalleryView::onPreviewNextClicked()
{
    showPreview(previewItemAt(currentIndex() + 1));
}

void KxChartGalleryView::onPreviewInsertClicked()
{
    applyItem(previewItemAt(currentIndex()), Origin::Preview);
}

void KxChartGalleryView::onPreviewCollectClicked()
{
    collectItem(previewItemAt(currentIndex()));
}

void KxChartGalleryView::onUpdatePreview()
{
    if (isPreviewVisible())
        showPreview(previewItemAt(currentIndex()));
}

void KxChartGalleryView::onPreviewGenerated(const QString &path, const QImage &image)
{
    const KxChartPreviewItem *item = previewItemAt(currentIndex());
    if (!item || !m_preview || crtxCachePath(item->recommendInfo().id) != path)
        return;

    const QString &thumbUrl = item->recommendInfo().thumbUrl;
    if (image.isNull())
        m_preview->setPreviewImage(thumbUrl, imageFilePathForUrl(thumbUrl));
    else
        m_preview->setPreviewPixmap(QPixmap::fromImage(image));
}
