#include "web/views/kxonlinechartdialogview.h"

#include "hullkit/kpluginloadwidget.h"
#include "services/commands/kxonlinechartgallerycommand.h"
#include "services/objects/ancestors.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "web/jsapi/kctonlinechangecharttypejsapi.h"
#include "widgets/preview/ktilbodialogpreview.h"

#include <QDateTime>
#include <QDialog>

KxOnlineChartDialogView::KxOnlineChartDialogView(QWidget *parent, KxOnlineChartGalleryCommand *owner,
                                                 const QString &name)
    : KxOnlineChartGalleryView(parent, name)
    , m_owner(owner)
{}

void KxOnlineChartDialogView::closeWindow(CloseReason)
{
    if (auto *dialog = nearest<QDialog>(this))
        dialog->close();
}

void KxOnlineChartDialogView::loadOnlineChart()
{
    if (isLoaded() || !m_urlBuilder)
        return;
    pageProfiler()->cefLoadStart();
    reload(m_urlBuilder(), name());
}

void KxOnlineChartDialogView::setUrlBuilder(std::function<QString()> builder)
{
    m_urlBuilder = std::move(builder);
}

void KxOnlineChartDialogView::showEvent(QShowEvent *event)
{
    // Coming back from under the preview is no new visit.
    if (!KTilboDialogPreview::isRestoringRelatedWidget())
        callbackToJS("notifyDisplay", QString());
    KxOnlineChartGalleryView::showEvent(event);
}

dizaver::KxCommonJsApi *KxOnlineChartDialogView::initJsObject()
{
    auto *api = new KCTOnlineChangeChartTypeJsApi(webViewContainer(), this);
    api->setOwnerCommand(m_owner);
    return api;
}

QWidget *KxOnlineChartDialogView::createWaitingWidget()
{
    const auto *state = KxOnlineChartStyleControll::instance();
    const bool large = state && !state->isFourColumnView();
    QWidget *skeleton = KPluginLoadWidget::createPluginLoadWidget(this, large ? name() + "_large" : name());
    skeleton->installEventFilter(this);
    skeleton->setProperty("skeletonBgColor", "qn-color-background-bottom");
    skeleton->setProperty("skeletonFillColor", "qn-color-fill-light");
    setWaitingWidget(skeleton);
    setWaitingStartTime(QDateTime::currentMSecsSinceEpoch());
    return skeleton;
}

#include "moc_kxonlinechartdialogview.cpp"
