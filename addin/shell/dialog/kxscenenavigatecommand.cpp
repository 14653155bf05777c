/*
 * Builds the map and scene pages and starts scene navigation if the dialog is found and the
 * feature is supported. On the scene page a scene change in the dialog and a choice in the payment
 * filter both go straight to the gallery view, which reloads or filters itself. The command stores
 * nothing between these calls.
 */
#include "shell/dialog/kxscenenavigatecommand.h"

#include "dizaver/klitestyle.h"
#include "services/commands/clonecommand.h"
#include "services/objects/ancestors.h"
#include "shell/dialog/dialognavigation.h"
#include "shell/gallery/gallerycontrols.h"
#include "shell/gallery/gallerytoolbar.h"
#include "shell/gallery/kxchartoperationwidget.h"
#include "shell/gallery/kxchartscenegalleryview.h"
#include "widgets/controls/kxliteradiogroup.h"
#include "zorbit/settings.h"

#include <QBoxLayout>
#include <QDialog>
#include <QScrollArea>

KCommand *KxSceneNavigateCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

void KxSceneNavigateCommand::onInitSceneNav(QObject *object)
{
    auto *dialog = nearest<QDialog>(object);
    if (dialog && zorbit::kcmc::support("TilboOnlineChartTilboHeader"))
        startSceneNavigation(dialog, this);
}

QWidget *KxSceneNavigateCommand::createPocketWidget(QWidget *parent)
{
    return new KxChartOperationWidget(parent);
}

QWidget *KxSceneNavigateCommand::createExtendedWidget(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName("scenepage");
    QWidget *toolbar = createGalleryToolbar(page);
    QScrollArea *scrollArea = createGalleryScrollArea(page);
    auto *view = new KxChartSceneGalleryView(scrollArea);
    // The view now lies inside the scroll area, which is how its scrollToTop() finds the bar to
    // reset.
    scrollArea->setWidget(view);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(dp(12));
    layout->addWidget(toolbar);
    layout->addWidget(scrollArea);

    // The dialog's class is the host's, so its signal is known only by name.
    if (const auto *dialog = nearest<QDialog>(parent))
        connect(dialog, SIGNAL(chartSceneChanged(QVariantMap)), view, SLOT(onSceneChanged(QVariantMap)));
    // The toolbar's layout has made the filter a child of the toolbar, so the search can start
    // there. Connect the signal to the view directly, since onMobanTypeChanged() reads the choice
    // from sender().
    if (const auto *filter = toolbar->findChild<KxLiteRadioGroup *>("screen_paymenttype"))
        connect(filter, &KxLiteRadioGroup::currentIndexChanged, view, &KxChartGalleryView::onMobanTypeChanged);
    return page;
}

#include "moc_kxscenenavigatecommand.cpp"
