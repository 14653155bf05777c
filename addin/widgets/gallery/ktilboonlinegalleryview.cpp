/*
 * Turns the load state of a model into the page on show. A state change selects the page, asks the
 * host to refresh its commands and is then passed on as a signal. The retry links lead the other
 * way: they mark the model dirty and make it fetch again, and the state changes that follow bring
 * the next page.
 */
#include "widgets/gallery/ktilboonlinegalleryview.h"

#include "dizaver/klitelabel.h"
#include "dizaver/klitestyle.h"
#include "hullkit/klitepluginloadfailedwidget.h"
#include "hullkit/kskeletonwaitingwidget.h"
#include "hullkit/kxapplication.h"
#include "services/objects/keventfilter.h"
#include "widgets/controls/ktilbostackedlayout.h"
#include "widgets/gallery/ktilbogalleryview.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
/// A view must be higher than this for the empty page to show its picture.
constexpr int PictureThreshold = 166;
} // namespace

KTilboOnlineGalleryView::KTilboOnlineGalleryView(const QString &skeletonName, KTilboOnlineGalleryModel *model,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_pages(new KTilboStackedLayout(this))
    , m_galleryView(new KTilboGalleryView(model, this))
    , m_model(model)
{
    m_galleryView->setAttribute(Qt::WA_TranslucentBackground);

    m_pages->setContentsMargins(0, 0, 0, 0);
    // The order of these calls is a contract with LoadState, whose value is used as the page
    // index: skeleton 0, gallery 1, empty page 2, failure 3, timeout 4. A new state needs its page
    // at the same position.
    m_pages->addWidget(new KSkeletonWaitingWidget(this, skeletonName));
    m_pages->addWidget(m_galleryView);
    m_pages->addWidget(createEmptyPage());
    // The two failure pages differ in their text alone and share one retry slot.
    for (const QString &text :
         {QCoreApplication::translate("KxChartGalleryView", "Network exception, page loading failed."),
          QCoreApplication::translate("KxChartGalleryView", "Network exception, page loading timeout.")}) {
        auto *page = new KLitePluginLoadFailedWidget(this, text);
        connect(page, &KLitePluginLoadFailedWidget::retryDownload, this, &KTilboOnlineGalleryView::onRetryClicked);
        m_pages->addWidget(page);
    }
    connect(model, &KTilboOnlineGalleryModel::stateChanged, this, &KTilboOnlineGalleryView::onStateChanged);
}

void KTilboOnlineGalleryView::setColumnNum(int columns)
{
    m_galleryView->setColumnNum(columns);
}

void KTilboOnlineGalleryView::setMaxViewNum(int count)
{
    m_galleryView->setMaxViewNum(count);
}

void KTilboOnlineGalleryView::onRetryClicked()
{
    // The pointer is weak, so a retry after the model has been deleted does nothing.
    if (!m_model)
        return;
    m_model->setDirty(true);
    m_model->fetchItems();
}

void KTilboOnlineGalleryView::onStateChanged(KTilboOnlineGalleryModel::LoadState state)
{
    // The page changes before the signal goes out, so receivers find the view already on the new
    // page.
    m_pages->setCurrentIndex(static_cast<int>(state));
    if (KxApplication *app = KxApplication::instance())
        app->requestCommandUpdate();
    emit sigStateChanged(state);
}

QWidget *KTilboOnlineGalleryView::createEmptyPage()
{
    // The picture and the text below have no parent until the layout of the block adopts them.
    auto *picture = new QLabel;
    if (const KxApplication *app = KxApplication::instance())
        picture->setPixmap(app->loadIcon("placeholder_errorpage_100").pixmap(KLiteStyle::dpiScaledSize(100, 100)));
    // The picture is held weakly because the filter does not share its lifetime. The comparison is
    // strict: at a scale of 1 a height of 166 hides the picture and 167 shows it. Returning false
    // lets the event go on to its receiver.
    new KEventFilter(this, [picture = QPointer(picture)](QObject *, QEvent *event) {
        if (picture && event->type() == QEvent::Resize)
            picture->setVisible(static_cast<QResizeEvent *>(event)->size().height()
                                > KLiteStyle::dpiScaled(PictureThreshold));
        return false;
    });

    auto *text = new KLiteLabel(tr("no resource"));
    text->applyThemeClass("KTilboGallery-EmptyState-Text", false);
    text->setFixedHeight(dp(22));

    // A hidden picture gives up its place and its spacing in this layout, which leaves the text
    // centered alone.
    auto *block = new QWidget;
    auto *blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(dp(16));
    blockLayout->addWidget(picture, 0, Qt::AlignCenter);
    blockLayout->addWidget(text, 0, Qt::AlignCenter);

    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(block);
    layout->addStretch();
    return page;
}

#include "moc_ktilboonlinegalleryview.cpp"
