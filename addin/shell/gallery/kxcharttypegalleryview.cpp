/*
 * Shows the templates of one chart type, led by preset items whose pictures come later.
 * onChartTypeChanged() stores the type, restarts the list, adds the presets and then loads store
 * pages; onPreviewGenerated() matches each rendered picture to a preset item by position or by
 * style. Whether a type has presets follows from m_chartTypeCode alone, and this steers the
 * dialog's panel, the clearing and the test for emptiness.
 */
#include "shell/gallery/kxcharttypegalleryview.h"

#include "legacy/thread/kthreadrunner.h"
#include "services/companions/chartservice.h"
#include "services/document/chartpanes.h"
#include "services/objects/kcontextbinder.h"
#include "services/paths/datafolders.h"
#include "services/payload/kxchartpayloadcache.h"
#include "services/store/chartdisplaynames.h"
#include "shell/items/kxchartpreviewitem.h"
#include "shell/items/kxdychartpreviewitem.h"
#include "shell/items/previewcaches.h"
#include "telemetry/kxchartdialogpagereporter.h"
#include "widgets/gallery/ktilbopaginggallerymodel.h"

#include <QDialog>
#include <QStackedWidget>

namespace {

// Clears the low 16 bits, which leaves the family: 0x140006 becomes 0x140000, so that type counts
// as a combination chart.
constexpr int familyMask = ~0xffff;
// The dialog edits combination charts in a panel of its own, so they have no presets here.
constexpr int comboFamily = 0x140000;
// The one type that is known by the name that the dialog gives it.
constexpr int typeNamedByDialog = 0x140006;

QString chartTypeNameOfCode(int code)
{
    auto *service = tilboChartService();
    return service ? service->chartTypeName(code) : QString();
}

} // namespace

KxChartTypeGalleryView::KxChartTypeGalleryView(QWidget *parent)
    : KxChartGalleryView(parent)
{
    installDialogPageReporter(dialog());
}

KxChartTypeGalleryView::~KxChartTypeGalleryView()
{
    // The caches are reached through global accessors and would otherwise keep their pictures
    // after the view is gone.
    previewImageCache().clear();
    previewIconCache().clear();
    KxChartPayloadCache::instance()->clear();

    using namespace tilbo::base;
    // The task captures nothing of the view, so it may run after the destructor has ended.
    KThreadRunner::postTaskTo(
        KThreadRunnerType::Default, [](const volatile bool &) { checkClearImageData(); },
        K_TASK_LOCATION("KxChartTypeGalleryView::~KxChartTypeGalleryView"));
}

bool KxChartTypeGalleryView::hasPresets() const
{
    return (m_chartTypeCode & familyMask) != comboFamily;
}

void KxChartTypeGalleryView::onChartTypeChanged(int code, const QString &name)
{
    const QString typeName = code == typeNamedByDialog ? name : chartTypeNameOfCode(code);
    // A type without a name changes nothing. The type already shown is skipped only while it
    // loads; choosing it later reloads it.
    if (typeName.isEmpty() || (typeName == m_chartTypeName && isLoading()))
        return;

    emit sigChartTypeChanged(code, name);
    // hasPresets() reads this code, so it is stored before the panel and the presets are dealt
    // with.
    m_chartTypeCode = code;
    m_chartTypeName = typeName;
    if (auto *panel = dialog() ? dialog()->findChild<QStackedWidget *>("chartlocalLayout") : nullptr)
        panel->setVisible(!hasPresets());

    startOver();
    // Presets go in before the store's pages because clearItems() and onPreviewGenerated() count
    // on a preset at index 0.
    if (hasPresets())
        addPresetItems();
    loadData();
}

void KxChartTypeGalleryView::addPresetItems()
{
    if (!isMergedPreset()) {
        addPresetItem(m_chartTypeName, 0);
        return;
    }

    QVariantList presets;
    // The call is direct because its return value is read at once. If the dialog cannot answer it,
    // the list stays empty and no preset is added.
    QMetaObject::invokeMethod(dialog(), "getPresetByChartType", Qt::DirectConnection,
                              Q_RETURN_ARG(QVariantList, presets), Q_ARG(int, m_chartTypeCode));
    for (const QVariant &entry : std::as_const(presets)) {
        const QVariantMap preset = entry.toMap();
        addPresetItem(chartTypeNameOfCode(preset.value("type").toInt()), preset.value("style").toInt());
    }
}

void KxChartTypeGalleryView::addPresetItem(const QString &chartType, int style)
{
    KRecommendInfo record;
    record.chartType = chartType;
    record.presetStyle = style;

    auto *item = new KxChartPreviewItem(model(), record, false);
    item->setPreset(true);
    item->setVSpace(0);
    appendItem(item, "0", itemSize());
}

void KxChartTypeGalleryView::onPreviewGenerated(int style, const QImage &image)
{
    // A single preset takes a picture only while its id is empty. setPresetPreview() fills the id,
    // so a second picture for the same item is ignored.
    if (!isMergedPreset()) {
        if (auto *item = previewItemAt(0); item && item->recommendInfo().id.isEmpty())
            setPresetPreview(item, style, image);
        return;
    }

    for (int index = 0; index < count(); ++index) {
        // The store's templates all have the preset style 0, but they are no presets.
        if (auto *item = previewItemAt(index);
            item && !item->hasPreview() && item->recommendInfo().presetStyle == style)
            setPresetPreview(item, style, image);
    }
}

void KxChartTypeGalleryView::setPresetPreview(KxChartPreviewItem *item, int style, const QImage &image)
{
    KRecommendInfo record = item->recommendInfo();
    // The style becomes the id, so style 3 gives "3". Without an id the item would not draw its
    // preview.
    record.id = QString::number(style);
    record.zoneDefault = true;
    item->setRecommendInfo(record);
    item->setImage(image);
    reportItemDisplay(record);
}

void KxChartTypeGalleryView::requestPage(int request)
{
    requestCategoryPage(request, m_chartTypeName,
                        KContextBinder(this, [this](const auto &) { emit floorLoadFinish(); }));
}

void KxChartTypeGalleryView::answerShown(bool success)
{
    emit loadFinish(success);
}

bool KxChartTypeGalleryView::isEmpty() const
{
    // The leading preset does not count as content: with presets a count of 1 still means empty,
    // without them only 0 does.
    return count() <= (hasPresets() ? 1 : 0);
}

void KxChartTypeGalleryView::clearItems()
{
    if (!hasPresets()) {
        KxChartGalleryView::clearItems();
        return;
    }
    // Removal from the end leaves the first item, the preset, at its index.
    while (count() > 1)
        model()->removeElement(count() - 1);
    model()->resetPage();
}

KxChartPreviewItem *KxChartTypeGalleryView::createDynamicItem(const KRecommendInfo &record)
{
    // This grid has no room for the caption of a map.
    return new KxDychartPreviewItem(model(), record);
}

void KxChartTypeGalleryView::checkMore()
{
    const QString keyword = chartTypeDisplayName(m_chartTypeName);
    if (QDialog *host = dialog())
        host->close();
    // After the close only the local keyword is used, so this call needs no member of the view.
    openChartTaskPane(keyword, "insertchart_recommend_more");
}

#include "moc_kxcharttypegalleryview.cpp"
