/*
 * Shows a paged list of chart templates and, in its place, a page for loading, empty and failed
 * states. A load starts in loadData(), which numbers the request and leaves the asking to
 * requestPage(). The answer returns through showAnswer() or showFailure(), which set the footer
 * and state page and end with answerShown(). Answers with an outdated number are dropped, so a
 * change of filter can overtake a slow request. The footer state also serves as the record of
 * whether a load is running.
 */
#include "shell/gallery/kxchartgalleryview.h"

#include "companions/downloadfailinfo.h"
#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "hullkit/klitepluginloadfailedwidget.h"
#include "hullkit/kpluginloadwidget.h"
#include "hullkit/kxapplication.h"
#include "services/objects/ancestors.h"
#include "services/objects/kcontextbinder.h"
#include "services/state/galleryitemsizes.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/storerequests.h"
#include "shell/items/kxchartpreviewitem.h"
#include "shell/items/kxdychartpreviewitem.h"
#include "shell/items/kxdymappreviewitem.h"
#include "telemetry/chartreports.h"
#include "telemetry/kxchartdialogbuttonreporter.h"
#include "telemetry/kxchartloadtimetracker.h"
#include "telemetry/kxchartmodelreporter.h"
#include "widgets/controls/ktilbostackedlayout.h"
#include "widgets/controls/ktilbostylemanager.h"
#include "widgets/controls/kxliteradiogroup.h"
#include "widgets/gallery/ktilbopaginggallerymodel.h"
#include "widgets/gallery/ktilbopaginggalleryview.h"
#include "widgets/gallery/ktilboresizeablegalleryview.h"

#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using FooterState = KTilboPagingGalleryView::FooterState;

// The number of records asked for at a time. It also sets the offsets by which
// requestCategoryPage() decides whether more follow.
constexpr int pageSize = 48;

QWidget *createEmptyPage(QWidget *parent)
{
    auto *page = new QWidget(parent);

    auto *picture = new QLabel(page);
    picture->setPixmap(KxApplication::instance()->loadIcon("placeholder_nothing_100").pixmap(dp(100), dp(100)));

    // A free function has no tr() of its own, so the text is translated in the view's context.
    auto *text = new KLiteLabel(KxChartGalleryView::tr("no resource"), page);
    text->applyThemeClass("KxChartTypeDialog-EmptyState-Text");
    text->setFixedHeight(dp(22));

    auto *content = new QVBoxLayout;
    content->setContentsMargins({});
    content->setSpacing(dp(16));
    content->addWidget(picture, 0, Qt::AlignCenter);
    content->addWidget(text, 0, Qt::AlignCenter);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // This stretch and the one below the content share the spare height, which keeps the content
    // in the middle.
    layout->addStretch();
    layout->addLayout(content);
    layout->addStretch();
    return page;
}

} // namespace

KxChartGalleryView::KxChartGalleryView(QWidget *parent)
    : QWidget(parent)
    , m_model(new KTilboPagingGalleryModel(this))
{
    setObjectName("onlinepreview");
    // Set before the first load, since both the request and its offset are computed from the
    // model's page size.
    m_model->setPageSize(pageSize);
    new KxChartModelReporter(m_model);

    createPagingView();
    createStatePages();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The list and the state container share one column. The container is hidden whenever the list
    // has items to show.
    layout->addWidget(m_pagingView);
    layout->addWidget(m_stateContainer);

    connect(KTilboStyleManager::instance(), &KTilboStyleManager::styleChanged, this, &KxChartGalleryView::onUpdateView);
    if (auto *state = KxOnlineChartStyleControll::instance())
        connect(state, &KxOnlineChartStyleControll::useDocThemeChanged, this, &KxChartGalleryView::onDocThemeChanged);
}

void KxChartGalleryView::createPagingView()
{
    m_pagingView = new KTilboPagingGalleryView(m_model, this);
    // The last column needs no gap after it.
    m_pagingView->galleryView()->setUnExtendItemMargins(KLiteStyle::dpiScaledMargins(0, 0, -12, 0));
    // Needs m_pagingView, so it cannot run earlier. It gives the items a size range before the
    // first resize event arrives.
    updateItemSizeRange();
    m_pagingView->setMaxColumns(minColumnCount());

    for (QLabel *link : m_pagingView->findChildren<QLabel *>()) {
        link->setProperty("{first_cat_name}", QString());
        link->setProperty("{second_cat_name}", QString());
        KxChartDialogButtonReporter::install("view_more@resource_list", link);
    }

    connect(m_pagingView, &KTilboPagingGalleryView::loadNextPage, this, &KxChartGalleryView::onLoadNextPage);
    connect(m_pagingView, &KTilboPagingGalleryView::linkRetryActivated, this, &KxChartGalleryView::onRetryNetwork);
    connect(m_pagingView, &KTilboPagingGalleryView::linkMoreActivated, this, &KxChartGalleryView::onCheckMore);
    connect(m_pagingView, &KTilboPagingGalleryView::contentfulPaint, this, &KxChartGalleryView::onContentfulPaint);
}

void KxChartGalleryView::createStatePages()
{
    // Both failure pages offer the same retry, which asks again for the model's current page. They
    // differ in their text alone.
    const auto createFailurePage = [this](const QString &text) {
        auto *page = new KLitePluginLoadFailedWidget(this, text);
        connect(page, &KLitePluginLoadFailedWidget::retryDownload, this, &KxChartGalleryView::onRetryNetwork);
        return page;
    };

    m_stateContainer = new QWidget(this);
    m_stateContainer->hide();
    m_stateLayout = new KTilboStackedLayout(m_stateContainer);
    m_stateLayout->setContentsMargins({});
    // In the order of StatePage.
    m_stateLayout->addWidget(KPluginLoadWidget::createPluginLoadWidget(this, "plotbay_dialog"));
    m_stateLayout->addWidget(createEmptyPage(this));
    m_stateLayout->addWidget(createFailurePage(tr("Network exception, page loading failed.")));
    m_stateLayout->addWidget(createFailurePage(tr("Network exception, page loading timeout.")));
}

int KxChartGalleryView::count() const
{
    return m_model->count();
}

int KxChartGalleryView::currentIndex() const
{
    return m_model->currentIndex();
}

int KxChartGalleryView::indexOf(KxChartPreviewItem *item) const
{
    return m_model->indexOf(item);
}

KxChartPreviewItem *KxChartGalleryView::previewItemAt(int index) const
{
    // An index out of range gives null, and so does an element that is not a preview item. Callers
    // have to test the result.
    return index >= 0 && index < count() ? qobject_cast<KxChartPreviewItem *>(m_model->element(index)) : nullptr;
}

void KxChartGalleryView::setCurrentItem(KxChartPreviewItem *item)
{
    // An item that is not in the model leaves the current one unchanged.
    if (const int index = indexOf(item); index >= 0)
        m_model->setCurrentIndex(index);
}

QSize KxChartGalleryView::itemSize() const
{
    return m_pagingView->galleryView()->itemSize();
}

QDialog *KxChartGalleryView::dialog() const
{
    // Searched for on each call, because the view can be given another parent after its creation.
    // It is null outside a dialog.
    return nearest<QDialog>(this);
}

bool KxChartGalleryView::isMergedPreset() const
{
    return dialog() && dialog()->property("merged_preset").toBool();
}

bool KxChartGalleryView::isEmpty() const
{
    return count() == 0;
}

bool KxChartGalleryView::isLoading() const
{
    // Thus each path that ends a load must move the footer out of Loading, as showAnswer() and
    // showFailure() do.
    return m_pagingView->footerState() == FooterState::Loading;
}

void KxChartGalleryView::clearItems()
{
    m_model->clear();
}

KxLiteRadioGroup *KxChartGalleryView::paymentTypeFilter()
{
    // The filter may be created after the view, so the search is repeated until it succeeds and
    // the result is then kept. The first radio group in the container is taken.
    if (!m_paymentFilter && dialog()) {
        if (const auto *container = dialog()->findChild<QWidget *>(containerName()))
            m_paymentFilter = container->findChild<KxLiteRadioGroup *>();
    }
    return m_paymentFilter;
}

void KxChartGalleryView::scrollToTop()
{
    // Nothing that happens to the scroll bar now may ask for a next page of the list that has just gone.
    m_pagingView->setFooterState(FooterState::End);
    if (const auto *area = nearest<QScrollArea>(this))
        area->verticalScrollBar()->setValue(0);
}

// Empties the list and puts the filter back to All, but loads nothing, so a caller that wants a
// new list must follow it with loadData(). If there is no filter, the payment type stays as it
// was.
void KxChartGalleryView::startOver()
{
    m_model->clear();
    scrollToTop();
    if (auto *filter = paymentTypeFilter()) {
        m_paymentType = PaymentType::All; // First, so that the filter's signal finds nothing to do.
        filter->setCurrentIndex(0);
    }
}

void KxChartGalleryView::onMobanTypeChanged()
{
    // The choice is read from the signal's sender, so a direct call of this slot does nothing.
    const auto *filter = qobject_cast<KxLiteRadioGroup *>(sender());
    const KxLiteRadioItem *choice = filter ? filter->currentItem() : nullptr;
    // Choosing the current type again, or a reset by startOver(), ends here without a reload.
    if (!choice || choice->data().toInt() == paymentType())
        return;

    // Clearing comes before loadData(), which then finds an empty list and shows the Loading page
    // instead of the footer.
    clearItems();
    m_paymentType = static_cast<PaymentType>(choice->data().toInt());
    // This sets the footer to End, so it has to come before loadData(), which sets it to Loading.
    scrollToTop();
    loadData();
}

void KxChartGalleryView::onRetryNetwork()
{
    loadData();
}

void KxChartGalleryView::onLoadNextPage()
{
    loadData();
}

void KxChartGalleryView::onCheckMore()
{
    checkMore();
}

// The common way in for a first load, a next page, a retry and a change of filter. With an empty
// list the progress fills the whole view, otherwise it appears in the footer below the items.
void KxChartGalleryView::loadData()
{
    const bool empty = isEmpty();
    if (empty)
        showStatePage(StatePage::Loading);
    else
        m_stateContainer->hide(); // Merged presets fill a page before anything is loaded.
    m_pagingView->setFooterState(FooterState::Loading);
    m_pagingView->setFooterVisible(!empty);
    // Raising the number makes answers to earlier requests outdated. It comes last, so that an
    // answer delivered at once finds the Loading state already set and can replace it.
    requestPage(++m_latestRequest);
}

// Asks the store for the model's current page of a category. The request number must be the one
// that loadData() handed out, or the answer will be ignored.
void KxChartGalleryView::requestCategoryPage(int request, const QString &categoryKey, const FloorsCallback &onFloors)
{
    // Pages count from 1, so with 48 records a page, page 3 starts at offset 96. With a total of
    // 100, page 2 gives 48 + 48 = 96 and more follow, while page 3 gives 96 + 4 = 100 and ends the
    // list. An empty answer ends it too, whatever the total says.
    const int offset = (m_model->currentPage() - 1) * m_model->pageSize();
    // The offset and the theme switch are captured when the request is made, as both may differ by
    // the time the answer comes. If the switch has changed, the records are dropped before they
    // reach the list and the page is requested anew.
    const auto onList = [this, request, offset, askedWithDocTheme = isUseDocTheme()](
                            const QString &, const QList<KRecommendInfo> &records, int total) {
        // A newer request is responsible for the footer and state page now, so an outdated answer
        // must not touch them.
        if (!isLatestRequest(request))
            return;
        // The store chooses and draws its templates for one setting of the switch.
        if (askedWithDocTheme != isUseDocTheme())
            loadData();
        else
            showAnswer(records, !records.isEmpty() && offset + records.size() < total);
    };
    const auto onFailure = [this, request](const QString &, const ktilboresnetwork::DownloadFailInfo &failure) {
        // The same holds for a late failure, which would otherwise cover the progress or result of
        // the newer request.
        if (isLatestRequest(request))
            showFailure(failure);
    };
    requestChartPageFloor(categoryKey, paymentType(), m_model->currentPage(), m_model->pageSize(),
                          KContextBinder(this, onList), KContextBinder(this, onFailure), onFloors);
}

bool KxChartGalleryView::isUseDocTheme()
{
    const auto *state = KxOnlineChartStyleControll::instance();
    // Without a state object the switch counts as off.
    return state && state->isUseDocTheme();
}

void KxChartGalleryView::showAnswer(const QList<KRecommendInfo> &records, bool hasMore)
{
    addItems(records);
    // Asked after the records are added, because addItems() may skip all of them. The Empty page
    // then appears although the store did answer with records.
    if (isEmpty()) {
        showStatePage(StatePage::Empty);
        m_pagingView->setFooterVisible(false);
        m_pagingView->setFooterState(FooterState::End);
    } else {
        m_pagingView->setFooterState(hasMore ? FooterState::More : FooterState::End);
        m_stateContainer->hide();
        // At the end of the list the footer stays visible only if the view wants a bottom line.
        m_pagingView->setFooterVisible(hasMore || hasBottomLine());
    }
    // Called last, when list, footer and state page already agree, so the handler can rely on them
    // or start another load.
    answerShown(true);
}

// Items that are already shown stay, and the footer reports the failure beneath them. The large
// failure page is for an empty list, with its own text for a timeout.
void KxChartGalleryView::showFailure(const ktilboresnetwork::DownloadFailInfo &failure)
{
    const bool empty = isEmpty();
    m_pagingView->setFooterState(FooterState::Failed);
    m_pagingView->setFooterVisible(!empty);
    if (empty)
        showStatePage(failure.failKind == ktilboresnetwork::FailKind::Timeout ? StatePage::TimedOut
                                                                              : StatePage::Failed);
    answerShown(false);
}

void KxChartGalleryView::showStatePage(StatePage page)
{
    // The enum's value is the page's index, so a new state needs its page at the same position in
    // createStatePages().
    m_stateLayout->setCurrentIndex(static_cast<int>(page));
    m_stateContainer->show();
}

void KxChartGalleryView::addItems(const QList<KRecommendInfo> &records)
{
    auto *state = KxOnlineChartStyleControll::instance();
    // Without a state object dynamic charts count as not offered, and their records are skipped
    // below.
    const bool offersDynamicCharts = state && state->isDsOpen(false);
    // Must be taken before the loop, which changes the count.
    const bool wasEmpty = count() == 0;
    const QSize size = itemSize();

    for (const KRecommendInfo &record : records) {
        const bool dynamic = record.type == KRecommendInfo::DynamicChart;
        if (dynamic && !offersDynamicCharts)
            continue;

        KRecommendInfo paged = record;
        // The page number is added to the copy that the item receives: "r7" on page 2 becomes
        // "r7_2". The display report further down still uses the unchanged record. Both parts go
        // into a single arg() call, so a percent sign in the id is not mistaken for a placeholder.
        paged.recommendId = QString("%1_%2").arg(record.recommendId, QString::number(m_model->currentPage()));
        auto *item = dynamic ? createDynamicItem(paged) : new KxChartPreviewItem(m_model, paged, true);
        connect(item, &KxChartPreviewItem::itemCollectClicked, this, &KxChartGalleryView::onItemCollectClicked);
        // The flag is the record's own id, not the recommendId with the page number.
        appendItem(item, record.id, size);
        reportItemDisplay(record);
    }

    // Reports the page once for a fresh list, not for each further batch. It tests the records
    // instead of the items, so a batch whose records were all skipped is reported as well. The
    // policy is that of the first record.
    if (wasEmpty && !records.isEmpty()) {
        KReportFields fields = placeholders({"chart_category", "payment_type", "is_doctype", "view"});
        fields.insert("policy", records.first().policy);
        reportPageDisplay(makePageReportInfo(this, {}, fields), "resource_list");
    }
}

KxChartPreviewItem *KxChartGalleryView::createDynamicItem(const KRecommendInfo &record)
{
    if (record.subKind == KRecommendInfo::mapSubKind)
        return new KxDymapPreviewItem(m_model, record);
    return new KxDychartPreviewItem(m_model, record);
}

// Does what items of any kind need: size, flag, click signals and the place in the model. The
// collect signal is not among them; addItems() connects it for the items it creates.
void KxChartGalleryView::appendItem(KxChartPreviewItem *item, const QString &probeFlag, const QSize &size)
{
    item->setSizeHint(size);
    item->setProperty("vantorItemFlag", probeFlag);
    // Connected before the item enters the model, so no click can be missed.
    connect(item, &KxChartPreviewItem::itemClicked, this, &KxChartGalleryView::onItemClicked);
    connect(item, &KxChartPreviewItem::itemPreviewClicked, this, &KxChartGalleryView::onItemPreviewClicked);
    m_model->addElement(item);
}

void KxChartGalleryView::reportItemDisplay(const KRecommendInfo &record)
{
    reportResourceDisplay(itemReportInfo(record));
}

KChartReportInfo KxChartGalleryView::itemReportInfo(const KRecommendInfo &record, const KReportFields &extra)
{
    return makeItemReportInfo("resource@resource_list", this, record, extra);
}

// Unlike itemReportInfo(), it lets the caller name the element that was clicked, and it adds
// placeholder fields for the categories and the view.
void KxChartGalleryView::reportItemButtonClick(const QString &elementPath, const KRecommendInfo &record)
{
    reportButtonClick(
        makeItemReportInfo(elementPath, this, record, placeholders({"first_cat_name", "second_cat_name", "view"})));
}

void KxChartGalleryView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The permitted item sizes are computed from this view, so they are renewed whenever its size
    // changes.
    updateItemSizeRange();
}

void KxChartGalleryView::updateItemSizeRange()
{
    const GalleryItemSizes sizes = galleryItemSizes(this);
    m_pagingView->setItemSizeRange(sizes.base, sizes.limit);
}

void KxChartGalleryView::updateGalleryView()
{
    m_model->updateGalleryView();
}

// Refreshes the items at hand without asking the store again. A request that is still running is
// handled by requestCategoryPage(), which compares the switch when the answer arrives.
void KxChartGalleryView::onDocThemeChanged()
{
    updateGalleryView();
}

void KxChartGalleryView::onUpdateView()
{
    // A new style calls for a repaint alone, so the model is left out of it.
    m_pagingView->galleryView()->update();
}

void KxChartGalleryView::onContentfulPaint()
{
    KxChartLoadTimeTracker::instance()->addTime("chartwins", "show_time", "0", true);
}

#include "moc_kxchartgalleryview.cpp"
