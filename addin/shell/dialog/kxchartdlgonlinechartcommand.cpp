/*
 * Supplies the online pages of the Insert Chart dialog and hooks into the dialog itself. The
 * create methods give it the collected charts, the recent charts and the chart type gallery.
 * onDialogAfterInitialize() adds header, badges, toolbar and reporting to the dialog that sent the
 * signal. The gallery's first load signal leads, through onFloorLoadFinish() and a category
 * request, to the map navigation.
 */
#include "shell/dialog/kxchartdlgonlinechartcommand.h"

#include "services/commands/clonecommand.h"
#include "services/dialog/insertchartdialog.h"
#include "services/host/theme.h"
#include "services/objects/ancestors.h"
#include "services/objects/kcontextbinder.h"
#include "services/objects/keventfilter.h"
#include "services/paths/pageaddresses.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "services/store/storerequests.h"
#include "shell/dialog/dialogheader.h"
#include "shell/dialog/dialognavigation.h"
#include "shell/gallery/gallerytoolbar.h"
#include "shell/gallery/kxcharttypegalleryview.h"
#include "telemetry/kxchartdialogpagereporter.h"
#include "web/views/kxonlinechartdialogview.h"
#include "zorbit/settings.h"

#include <QDialog>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr char RecentPageName[] = "plotbay_recent";
constexpr char CollectPageName[] = "plotbay_collect";

QString userPageUrl(KxOnlineChartPage page, QWidget *view)
{
    QUrl url(webPageUrl(page));
    // Starts from the parameters that the address already has, so setQuery() below does not lose
    // them.
    QUrlQuery query(url);
    query.addQueryItem("version", "chart19");
    query.addQueryItem("entrance", dialogZoneCode(view));
    query.addQueryItem("upperEntrySource", dialogEntrance(view));
    if (page == KxOnlineChartPage::RecentCharts)
        query.addQueryItem("preNox", dialogPageNox(view));
    url.setQuery(query);
    return url.toString();
}

/// The user tabs' check box concerns only the store's two pages.
void updateUserThemeBox(const QObject *page)
{
    const auto *dialog = nearest<QDialog>(page);
    auto *box = dialog ? dialog->findChild<QWidget *>("user_apply_theme") : nullptr;
    if (!box)
        return;
    // A page that was not created counts as hidden.
    const auto isShown = [dialog](const char *name) {
        const auto *widget = dialog->findChild<QWidget *>(name);
        return widget && widget->isVisible();
    };
    // Checks both pages on each event, since a switch hides one and shows the other: the box stays
    // as long as either is visible.
    box->setVisible(isShown(RecentPageName) || isShown(CollectPageName));
}

QWidget *createUserPage(QWidget *parent, KxOnlineChartGalleryCommand *owner, const char *name, KxOnlineChartPage page)
{
    auto *view = new KxOnlineChartDialogView(parent, owner, name);
    view->setObjectName(name);
    view->setProperty("livepreview_track_id", "chartwins");
    // A builder instead of a fixed address, because the entrance codes depend on the view and are
    // read when it runs.
    view->setUrlBuilder([view, page] { return userPageUrl(page, view); });
    new KEventFilter(view, [](QObject *watched, QEvent *event) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            updateUserThemeBox(watched);
        // False lets the page handle the event as usual.
        return false;
    });
    return view;
}

} // namespace

KxChartDlgOnlineChartCommand::KxChartDlgOnlineChartCommand(KxMainWindow *mainWindow, QObject *parent)
    : KxOnlineChartGalleryCommand(mainWindow, parent)
{
    registerThemeSkinPackage();
}

KCommand *KxChartDlgOnlineChartCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

QWidget *KxChartDlgOnlineChartCommand::createPocketWidget(QWidget *parent)
{
    return createUserPage(parent, this, CollectPageName, KxOnlineChartPage::CollectedCharts);
}

QWidget *KxChartDlgOnlineChartCommand::createInlineWidget(QWidget *parent)
{
    return createUserPage(parent, this, RecentPageName, KxOnlineChartPage::RecentCharts);
}

QWidget *KxChartDlgOnlineChartCommand::createExtendedWidget(QWidget *parent)
{
    auto *view = new KxChartTypeGalleryView(parent);
    // Queued, so the slot runs after the view has finished emitting.
    connect(view, &KxChartTypeGalleryView::floorLoadFinish, this, &KxChartDlgOnlineChartCommand::onFloorLoadFinish,
            Qt::QueuedConnection);
    return view;
}

void KxChartDlgOnlineChartCommand::onDialogAfterInitialize()
{
    // sender() is set only while a signal is delivered, so called directly this does nothing.
    auto *dialog = qobject_cast<QDialog *>(sender());
    if (!dialog)
        return;

    buildHeader(this, dialog);
    if (zorbit::kcmc::support("OnlineChartCategoryTag"))
        requestCategoryBadges(dialog);
    // Only an accepted dialog notifies; cancelling leaves the state alone.
    if (auto *state = KxOnlineChartStyleControll::instance())
        connect(dialog, &QDialog::accepted, state, &KxOnlineChartStyleControll::notifyChartTypeChanged);
    installChartPageToolbar(dialog);
    installDialogPageReporter(dialog);
}

void KxChartDlgOnlineChartCommand::onFloorLoadFinish()
{
    // Calls that were queued before the disconnection still arrive; only the first finds the connection.
    auto *view = qobject_cast<KxChartTypeGalleryView *>(sender());
    if (!view
        || !disconnect(view, &KxChartTypeGalleryView::floorLoadFinish, this,
                       &KxChartDlgOnlineChartCommand::onFloorLoadFinish))
        return;

    // The connection is already cut here, so a hidden entry or a view outside a dialog is not
    // tried again on the next load.
    auto *dialog = nearest<QDialog>(view);
    if (!dialog || zorbit::kentrycontrol::isEntryNeedHide("entry/tilbo/DyMap"))
        return;
    const auto onCategories = [dialog, command = QPointer<QObject>(this)](const CategoryMap &categories) {
        // If the command is gone, this passes null, and buildMapNavigation() then adds nothing in
        // its queued step.
        buildMapNavigation(dialog, command, categories);
    };
    requestCategoryFloor(true, KContextBinder(dialog, onCategories), {});
}

#include "moc_kxchartdlgonlinechartcommand.cpp"
