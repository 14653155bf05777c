/*
 * Stacks a separator, a title row with a link and a gallery of fixed height for the quick-help
 * bar. The base widget builds the header and the gallery and reports what is seen. Showing the
 * widget asks the model for its list, once the base class has handled the event.
 */
#include "shell/styles/kxonlinechartstyleqhwidget.h"

#include "dizaver/klitestyle.h"
#include "dizaver/krtlhelper.h"
#include "hullkit/kquickhelpshadowbutton.h"
#include "hullkit/kseparatorwidget.h"
#include "services/document/chartpanes.h"
#include "services/objects/ancestors.h"
#include "shell/styles/kxonlinechartstylemodel.h"
#include "widgets/gallery/ktilboonlinegalleryview.h"

#include <QVBoxLayout>

namespace {

QWidget *createSeparatorRow()
{
    // Created without a parent: adding the row to the widget's layout, and the separator to the
    // row's, hands over the ownership.
    auto *row = new QWidget;
    row->setFixedHeight(dp(3));
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(KRTLHelper::toVisualMargins(KLiteStyle::dpiScaledMargins(10, 0, 20, 0)));
    layout->addWidget(new KSeparatorWidget(Qt::Horizontal, false));
    return row;
}

} // namespace

KxOnlineChartStyleQhWidget::KxOnlineChartStyleQhWidget(KxOnlineChartStyleModel *model, QWidget *parent,
                                                       KGalleryAbstractModel *hostModel)
    : KxOnlineChartStyleWidget(true, model, parent, hostModel)
{
    QWidget *header = createHeader(
        {.title = tr("Other Style"), .linkText = tr("More"), .linkProbeName = "qs_style_qh_more", .rightMargin = 16},
        [this] { onCheckMoreOther(); });

    KTilboOnlineGalleryView *view = createGallery("plotbay_style_qh", StyleCount);
    view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The fixed height overrides the expanding vertical policy, so the space taken does not depend
    // on how many styles arrive.
    view->setFixedHeight(dp(170));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createSeparatorRow());
    layout->addSpacing(dp(24));
    layout->addWidget(header);
    layout->addSpacing(dp(8));
    layout->addWidget(view);
}

void KxOnlineChartStyleQhWidget::onCheckMoreOther()
{
    // Queued, so the popup closes after the handling of the click on its link has returned. The
    // slot is called by name and must keep that name. Without such a button among the ancestors,
    // just the pane is opened.
    if (auto *button = nearest<KQuickHelpShadowButton>(this))
        QMetaObject::invokeMethod(button, "onClosePopup", Qt::QueuedConnection);
    openChartProcessPane("basic_float", "basic_float_chart");
}

void KxOnlineChartStyleQhWidget::showEvent(QShowEvent *event)
{
    KxOnlineChartStyleWidget::showEvent(event);
    // The constructor's createGallery() has already stored StyleCount in the model, so a list
    // requested here is asked for with four styles.
    if (model())
        model()->fetchItems();
}

#include "moc_kxonlinechartstyleqhwidget.cpp"
