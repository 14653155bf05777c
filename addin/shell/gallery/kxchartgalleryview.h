#pragma once

#include "shell/gallery/gallerycontrols.h"
#include "telemetry/kchartreportinfo.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class KTilboDialogPreview;
class KTilboPagingGalleryModel;
class KTilboPagingGalleryView;
class KTilboStackedLayout;
class KxChartDialogResourceButtonClickReporter;
class KxChartPreviewItem;
class KxLiteRadioGroup;
class QDialog;

namespace ktilboresnetwork {
struct DownloadFailInfo;
struct DownloadSuccessInfo;
} // namespace ktilboresnetwork

/// A grid of store templates in the Insert Chart dialog: the base of the chart-type, scene and map pages.
/// It loads one page of templates at a time, previews them, and inserts the one that is clicked; a subclass decides
/// what to ask the store for. Emits presetItemClicked() when the dialog is to insert one of its own presets.
///
/// Loading is in kxchartgalleryview.cpp, inserting and collecting in kxchartgalleryview_apply.cpp, and the preview
/// popup in kxchartgalleryview_preview.cpp.
class KxChartGalleryView : public QWidget
{
    Q_OBJECT

public:
    int count() const;
    int currentIndex() const;
    int indexOf(KxChartPreviewItem *item) const;
    /// Null for an index out of range.
    KxChartPreviewItem *previewItemAt(int index) const;
    void setCurrentItem(KxChartPreviewItem *item);

    QSize itemSize() const;
    static constexpr int minColumnCount() { return 3; }

signals:
    void presetItemClicked(int chartType, int style);

public slots:
    /// The sender must be the page's payment-type filter.
    void onMobanTypeChanged();
    /// A rendering of a downloaded template file has become available, or has failed when the image is null.
    void onPreviewGenerated(const QString &path, const QImage &image);
    void onUpdatePreview();
    void updateGalleryView();

protected:
    using FloorsCallback = std::function<void(const QMap<QString, QVariantMap> &)>;

    explicit KxChartGalleryView(QWidget *parent);

    /// Shows that the model's current page is loading and asks for it. Answers to earlier requests no longer count.
    void loadData();
    /// Sends the request. Its answer goes to showAnswer() or showFailure(), provided it isLatestRequest().
    virtual void requestPage(int request) = 0;
    bool isLatestRequest(int request) const { return request == m_latestRequest; }
    bool isLoading() const;
    /// The request of the pages that list one of the store's categories.
    void requestCategoryPage(int request, const QString &categoryKey, const FloorsCallback &onFloors = {});
    void showAnswer(const QList<KRecommendInfo> &records, bool hasMore);
    void showFailure(const ktilboresnetwork::DownloadFailInfo &failure);
    /// Called after every answer that was shown.
    virtual void answerShown(bool /*success*/) {}

    /// Empties the page, scrolls to its top and puts the filter back to all templates.
    void startOver();
    /// Removes what was loaded from the store.
    virtual void clearItems();
    /// True while nothing from the store is listed.
    virtual bool isEmpty() const;
    virtual KxChartPreviewItem *createDynamicItem(const KRecommendInfo &record);
    /// Sizes the item, listens to its clicks and hands it to the model.
    void appendItem(KxChartPreviewItem *item, const QString &probeFlag, const QSize &size);
    void reportItemDisplay(const KRecommendInfo &record);

    /// Whether the footer stays in view after the last page.
    virtual bool hasBottomLine() const { return false; }
    /// The link in the bottom line was clicked.
    virtual void checkMore() {}

    /// The page's name in reports.
    virtual QString pageName() const { return {}; }
    /// The object name of the dialog's widget that holds this view and its filter.
    virtual QString containerName() const = 0;
    KxLiteRadioGroup *paymentTypeFilter();

    /// What the chart service is told in order to insert a dynamic chart.
    virtual QVariantMap dynamicChartArguments(const KRecommendInfo &record, const QString &chartId) const;
    /// How the user came to the dialog, in the store's words.
    QString reportEntryName() const;

    QDialog *dialog() const;
    /// Whether the dialog wants the presets of a whole category listed on one page.
    bool isMergedPreset() const;
    KTilboPagingGalleryModel *model() const { return m_model; }
    KTilboPagingGalleryView *pagingView() const { return m_pagingView; }
    int paymentType() const { return static_cast<int>(m_paymentType); }

    /// True when the user is signed in; otherwise asks them to.
    static bool ensureUserLogin();
    static bool isUseDocTheme();

    void resizeEvent(QResizeEvent *event) override;

private slots:
    // The sender of these three is the item.
    void onItemClicked();
    void onItemCollectClicked();
    void onItemPreviewClicked();

    void onPreviewPrevClicked();
    void onPreviewNextClicked();
    void onPreviewInsertClicked();
    void onPreviewCollectClicked();
    void onCheckMore();
    void onCheckCollect();
    void onRetryNetwork();
    void onLoadNextPage();
    void onUpdateView();
    void onDocThemeChanged();
    void onContentfulPaint();

private:
    enum class StatePage { Loading, Empty, Failed, TimedOut };
    /// Where the click came from.
    enum class Origin { Grid, Preview };

    void createPagingView();
    void createStatePages();
    void updateItemSizeRange();
    void showStatePage(StatePage page);
    void scrollToTop();
    void addItems(const QList<KRecommendInfo> &records);

    void applyItem(KxChartPreviewItem *item, Origin origin);
    void applyOnlineItem(KxChartPreviewItem *item, Origin origin);
    void applyPresetItem(const KRecommendInfo &record);
    bool guardHugeData(const KRecommendInfo &record);
    void startDownload(KxChartPreviewItem *item, Origin origin);
    void onDownloaded(const KRecommendInfo &record, const ktilboresnetwork::DownloadSuccessInfo &info, Origin origin);
    void onDownloadFailed(const KRecommendInfo &record, Origin origin);
    void endDownload();
    bool applyDownloadedChart(const KRecommendInfo &record, const ktilboresnetwork::DownloadSuccessInfo &info);
    bool applyDynamicChart(const KRecommendInfo &record, const QVariantMap &details);
    void collectItem(KxChartPreviewItem *item);
    void openCollectionTab();
    KChartReportInfo itemReportInfo(const KRecommendInfo &record, const KReportFields &extra = {});
    void reportResourceOperation(Origin origin, const QString &act, const KRecommendInfo &record,
                                 KReportFields extra = {});
    void reportItemButtonClick(const QString &elementPath, const KRecommendInfo &record);

    void createPreview();
    void showPreview(KxChartPreviewItem *item);
    bool isPreviewVisible() const;

    KTilboPagingGalleryModel *m_model;
    KTilboPagingGalleryView *m_pagingView = nullptr;
    QWidget *m_stateContainer = nullptr;
    KTilboStackedLayout *m_stateLayout = nullptr;
    QPointer<KxLiteRadioGroup> m_paymentFilter;
    PaymentType m_paymentType = PaymentType::All;
    int m_latestRequest = 0;

    QPointer<KxChartPreviewItem> m_downloadingItem; ///< The one item whose download may still lead to an insertion.
    int m_latestDownload = 0;

    QPointer<KTilboDialogPreview> m_preview; ///< A child of the dialog, which it covers.
    QPointer<KxChartDialogResourceButtonClickReporter> m_useButtonReporter;
};
