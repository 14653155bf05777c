/*
 * Hosts one web page that serves several chart types, and keeps its height in step with the
 * drop-down. showChartType() pushes the type to the page, while setDropMenuHeight() picks the
 * adaptive or the compact height and applies it to this widget, to ancestors and to the popup.
 * Until initJsObject() or setDropMenuHeight() has measured the adaptive height it is 0, and so is
 * the height that sizeHint() gives in normal mode.
 */
#include "web/views/quicktype/plotbaytypequickdialog.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/klitestyle.h"
#include "dizaver/kxloggerlite.h"
#include "hullkit/kpluginloadwidget.h"
#include "hullkit/kpopupcefwidget.h"
#include "hullkit/kxonlinewidget.h"
#include "services/commands/kxonlinechartgallerycommand.h"
#include "services/host/client.h"
#include "services/objects/ancestors.h"
#include "web/jsapi/kctonlinecharttypequickjsapi.h"

#include <QStackedLayout>

constexpr int Width = 444;
constexpr int CompactHeight = 282;

PlotbayTypeQuickDialog::PlotbayTypeQuickDialog(QWidget *parent, const QString &name, KxOnlineChartGalleryCommand *owner)
    : KxOnlineChartGalleryView(parent, name)
    , m_owner(owner)
{}

void PlotbayTypeQuickDialog::showChartType(const QString &type, const QString &url)
{
    // Only a change of type brings up the waiting widget. Reopening for the same type leaves the
    // current page in view, but the page is still notified below.
    if (property("chartType").toString() != type) {
        // The other type's templates stay covered until the page has drawn the new ones.
        auto *pages = qobject_cast<QStackedLayout *>(layout());
        if (pages && waitingWidget())
            pages->setCurrentWidget(waitingWidget());
        setProperty("chartType", type);
    }
    const QVariantMap param{{"charttype", type}, {"webUrl", url}};
    callbackToJS("onOrvPushUIEvent", QVariantMap{{"action", "notifyChange"}, {"param", param}});
}

QSize PlotbayTypeQuickDialog::sizeHint() const
{
    return {dp(Width), m_normal ? m_adaptiveHeight : dp(CompactHeight)};
}

void PlotbayTypeQuickDialog::setDropMenuHeight(bool normal)
{
    // The measuring and the new mode must both come before sizeHint(), which reads them. The main
    // window may have changed its size since the last measurement.
    updateAdaptiveHeight();
    m_normal = normal;
    applyFixedHeight(sizeHint().height());
    // The popup needs room for its margins too: with 8 on the left and 8 on the right, a page 444
    // wide takes a popup 460 wide.
    if (auto *popup = nearest<KPopupCefWidget>(this))
        popup->setFixedSize(sizeHint().grownBy(popup->totalMargins()));
}

// Fixes the height of each widget from this one up to and including the parent of the nearest
// KxOnlineWidget. If there is no such widget, last is null and the loop runs up to the top-level
// window.
void PlotbayTypeQuickDialog::applyFixedHeight(int height)
{
    const auto *online = nearest<KxOnlineWidget>(this);
    const QWidget *last = online ? online->parentWidget() : nullptr;
    for (QWidget *widget = this; widget; widget = widget->parentWidget()) {
        widget->setFixedHeight(height);
        if (widget == last)
            break;
    }
}

void PlotbayTypeQuickDialog::getDropMenuInfo(QVariantMap &info)
{
    const auto *online = nearest<KxOnlineWidget>(this);
    info.insert("bNormal", m_normal);
    info.insert("userClickTimeStamp", online ? online->getConstructorTimeStamp() : quint64{0});
    KxLoggerLite::writeInfo("PlotbayTypeQuickDialog", QString("%1, bNormal %2")
                                                          .arg("PlotbayTypeQuickDialog::getDropMenuInfo",
                                                               JsonHelper::convertVariantToString(info)));
}

void PlotbayTypeQuickDialog::updateAdaptiveHeight()
{
    m_adaptiveHeight =
        KPluginLoadWidget::getTilboWidgetAdaptiveSize(KMainWindow::getMainWindow(this), PluginName).height();
}

void PlotbayTypeQuickDialog::showEvent(QShowEvent *event)
{
    m_shown = true;
    KxOnlineChartGalleryView::showEvent(event);
}

void PlotbayTypeQuickDialog::hideEvent(QHideEvent *event)
{
    KxOnlineChartGalleryView::hideEvent(event);
    // The exchange limits "notifyHide" to one per showing; a hide event with no show event before
    // it sends nothing.
    if (std::exchange(m_shown, false))
        callbackToJS("notifyHide", QString());
}

dizaver::KxCommonJsApi *PlotbayTypeQuickDialog::initJsObject()
{
    updateAdaptiveHeight();
    auto *jsApi = new KCTOnlineChartTypeQuickJsApi(webViewContainer(), this);
    jsApi->setOwnerCommand(m_owner);
    return jsApi;
}

#include "moc_plotbaytypequickdialog.cpp"
