#pragma once

#include "shell/gallery/kxchartgalleryview.h"

/// The chart-type page: the dialog's own presets of the chosen type, followed by the store's templates for it.
/// The dialog drives it through the two slots.
class KxChartTypeGalleryView : public KxChartGalleryView
{
    Q_OBJECT

public:
    explicit KxChartTypeGalleryView(QWidget *parent);
    ~KxChartTypeGalleryView() override;

    using KxChartGalleryView::onPreviewGenerated;

signals:
    /// A page of templates, or the failure to get one, is on display.
    void loadFinish(bool success);
    /// The store's categories are known. Comes with every page that is asked for.
    void floorLoadFinish();
    void sigChartTypeChanged(int code, const QString &name);

public slots:
    void onChartTypeChanged(int code, const QString &name);
    /// The dialog has rendered its preset of this style.
    void onPreviewGenerated(int style, const QImage &image);

protected:
    void requestPage(int request) override;
    void answerShown(bool success) override;
    void clearItems() override;
    bool isEmpty() const override;
    KxChartPreviewItem *createDynamicItem(const KRecommendInfo &record) override;
    bool hasBottomLine() const override { return true; }
    void checkMore() override;
    QString pageName() const override { return "type"; }
    QString containerName() const override { return "chartpage"; }

private:
    bool hasPresets() const;
    void addPresetItems();
    void addPresetItem(const QString &chartType, int style);
    void setPresetPreview(KxChartPreviewItem *item, int style, const QImage &image);

    int m_chartTypeCode = 0;
    QString m_chartTypeName;
};
