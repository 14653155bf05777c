/*
 * Puts a resizeable gallery above a footer and asks for further pages as the surrounding scroll
 * area nears its end. A scroll into the footer's height advances the model's page and then emits a
 * signal; the footer state set from outside decides whether the next scroll may do so again.
 * Separately, idle events look for the first visible item with a loaded preview and report it
 * once, until a scroll ends the search.
 */
#include "widgets/gallery/ktilbopaginggalleryview.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kidlenotifier.h"
#include "hullkit/kxapplication.h"
#include "services/objects/ancestors.h"
#include "widgets/controls/ktilbobusyindicator.h"
#include "widgets/controls/ktilbolinkedlabel.h"
#include "widgets/controls/ktilbolitelabel.h"
#include "widgets/gallery/ktilbopaginggallerymodel.h"
#include "widgets/gallery/ktilboresizeablegalleryview.h"
#include "zorbit/settings.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr int FooterHeight = 60;

// Positions in the footer stack, which differ from the values of FooterState; setFooterState()
// translates between the two.
enum FooterPage { LoadingPage, FailedPage, BottomPage };

// The row has no parent yet, so the caller has to put it into a layout or a stack. The stretches
// at both ends keep the widgets in the middle.
QWidget *centeredRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dp(6));
    layout->addStretch();
    for (QWidget *widget : widgets)
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    layout->addStretch();
    return row;
}

} // namespace

// The initializer list calls createBottomLabel() before m_model is set, so that method must not
// use the model.
KTilboPagingGalleryView::KTilboPagingGalleryView(KTilboPagingGalleryModel *model, QWidget *parent)
    : QWidget(parent)
    , m_galleryView(new KTilboResizeableGalleryView(model, this))
    , m_footer(new QStackedWidget(this))
    , m_bottomLabel(createBottomLabel())
    , m_model(model)
{
    // The fixed vertical policy is what makes the gallery follow the height of its rows; with
    // another policy onViewPortChanged() returns early.
    m_galleryView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_footer->setFixedHeight(dp(FooterHeight));
    // Inserted in the order of FooterPage, since an index beyond the end of the stack would merely
    // append.
    m_footer->insertWidget(LoadingPage, createLoadingPage());
    m_footer->insertWidget(FailedPage, createFailedPage());
    m_footer->insertWidget(BottomPage, m_bottomLabel);

    // The container takes over the footer as its child, and the stretch keeps the footer at the
    // bottom of any spare height.
    auto *footerContainer = new QWidget(this);
    auto *footerLayout = new QVBoxLayout(footerContainer);
    footerLayout->addStretch();
    footerLayout->addWidget(m_footer);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_galleryView, 0, Qt::AlignTop);
    layout->addWidget(footerContainer);

    if (const KxApplication *app = KxApplication::instance())
        app->idleNotifier()->registerReceiver(this, KIdleNotifier::Late);
    // By then the owner has put the view into its scroll area.
    QTimer::singleShot(0, this, &KTilboPagingGalleryView::onConnectScrollBar);
}

KTilboPagingGalleryView::~KTilboPagingGalleryView()
{
    if (const KxApplication *app = KxApplication::instance())
        app->idleNotifier()->unregisterReceiver(this);
}

void KTilboPagingGalleryView::setFooterState(FooterState state)
{
    m_footerState = state;
    switch (state) {
    case FooterState::Loading:
        m_footer->setCurrentIndex(LoadingPage);
        break;
    case FooterState::Failed:
        m_footer->setCurrentIndex(FailedPage);
        break;
    case FooterState::More:
    case FooterState::End:
        m_footer->setCurrentIndex(BottomPage);
        break;
    default:
        // Initial is remembered as the state, but leaves the page on show and m_more as they were.
        return;
    }
    // More is the one state that lets scrolling ask for a page. Loading therefore holds off
    // further requests while a page is under way, and Failed and End do so until More is set
    // again. Before the first call m_more is true, so scrolling can load at once.
    m_more = state == FooterState::More;
    m_footer->setFixedHeight(dp(FooterHeight));
}

void KTilboPagingGalleryView::setFooterVisible(bool visible)
{
    // Hides the container rather than the stack, so that its margins go too.
    m_footer->parentWidget()->setVisible(visible);
}

void KTilboPagingGalleryView::hideBottomLabel()
{
    // The stack keeps its own height, and with it the distance from the end at which scrolling
    // loads a page.
    m_bottomLabel->setFixedHeight(0);
}

void KTilboPagingGalleryView::setItemSizeRange(const QSize &baseSize, const QSize &limitSize)
{
    m_galleryView->setItemSizeRange(baseSize, limitSize);
}

void KTilboPagingGalleryView::setMaxColumns(int columns)
{
    m_galleryView->setMaxColumns(columns);
}

void KTilboPagingGalleryView::setItemExtraHeight(int height)
{
    m_galleryView->setExtraHeight(height);
}

QList<KGalleryModelAbstractItem *> KTilboPagingGalleryView::visibleItems() const
{
    QList<KGalleryModelAbstractItem *> items;
    for (int i = 0; i < m_galleryView->itemCount(); ++i) {
        // Visibility is judged against the part of the gallery on screen, so the list is empty
        // while the view is hidden.
        if (m_galleryView->isElementVisible(i))
            items.append(m_galleryView->element(i)->model());
    }
    return items;
}

void KTilboPagingGalleryView::onConnectScrollBar()
{
    // Outside a scroll area there is nothing to connect. The unique connection allows repeated
    // calls, for example after the view has moved into another area, without doubling the page
    // requests.
    if (const auto *area = nearest<QScrollArea>(this)) {
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &KTilboPagingGalleryView::onScrollBarValueChanged, Qt::UniqueConnection);
    }
}

void KTilboPagingGalleryView::onScrollBarValueChanged(int value)
{
    // Even a scroll that loads nothing ends the wait for the first ready preview.
    m_contentfulPaintArmed = false;

    const auto *bar = qobject_cast<QScrollBar *>(sender());
    // With a maximum of 1000 and a footer 60 high, loading starts at a value of 940. The sender
    // has to be a scroll bar because its maximum is needed, so a direct call of this slot loads
    // nothing.
    if (!bar || value < bar->maximum() - m_footer->height() || !m_more || !isVisible() || !m_model)
        return;
    // The page is advanced first, so receivers of the signal read the number of the page to load
    // from the model.
    m_model->loadNextPage();
    emit loadNextPage();
}

bool KTilboPagingGalleryView::event(QEvent *event)
{
    if (event->type() == KIdleEvent::Type && m_contentfulPaintArmed) {
        if (KTilboGalleryItem *item = firstReadyItem()) {
            // Disarmed before the signal, so that an idle event arriving while a receiver runs
            // cannot report a second item.
            m_contentfulPaintArmed = false;
            emit contentfulPaint(item);
        } else {
            // Nothing is ready yet, so the event is marked unfinished to keep the search going.
            static_cast<KIdleEvent *>(event)->completed = false;
        }
    }
    return QWidget::event(event);
}

QWidget *KTilboPagingGalleryView::createLoadingPage()
{
    return centeredRow({new KTilboBusyIndicator, new KTilboLiteLabel(tr("resources is loading..."), "text-05", 12)});
}

QWidget *KTilboPagingGalleryView::createFailedPage()
{
    auto *label = new KTilboLinkedLabel(
        tr("resource loading failed, please <style type='text/css'>%1</style><a href='#'>retry</a>"));
    label->setObjectName("retry");
    connect(label, &QLabel::linkActivated, this, &KTilboPagingGalleryView::linkRetryActivated);
    return centeredRow({label});
}

KTilboLinkedLabel *KTilboPagingGalleryView::createBottomLabel()
{
    // The text is chosen once, when the label is made. Without the support it contains no link,
    // and linkMoreActivated() then has nothing to set it off.
    auto *label = new KTilboLinkedLabel(
        zorbit::kcmc::support("TilboOnlineChartToTilboResource")
            ? tr("here is the bottom, <style type='text/css'>%1</style><a href='#'>go task pane to check more</a>")
            : tr("here is the bottom"));
    label->setObjectName("view_more");
    connect(label, &QLabel::linkActivated, this, &KTilboPagingGalleryView::linkMoreActivated);
    return label;
}

KTilboGalleryItem *KTilboPagingGalleryView::firstReadyItem() const
{
    // Goes by index order, and passes over items of other classes and items without a preview,
    // which would never become ready.
    for (KGalleryModelAbstractItem *visible : visibleItems()) {
        auto *item = qobject_cast<KTilboGalleryItem *>(visible);
        if (item && item->hasPreview() && item->isPreviewReady())
            return item;
    }
    return nullptr;
}

#include "moc_ktilbopaginggalleryview.cpp"
