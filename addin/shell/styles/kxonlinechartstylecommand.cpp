/*
 * Takes a chart style from the pointer to the document: a hovered index fills a preview window,
 * and a clicked one starts a download whose file is applied to the selected chart. Both indices
 * arrive as signals of the model. A click is frozen into a record with its own download key, and
 * an answer counts only while the current item still carries that key. The extended widget ties
 * the rest together: it anchors the preview, holds the visit ids for the reports and is where the
 * request to close the popup starts.
 */
#include "shell/styles/kxonlinechartstylecommand.h"

#include "companions/iktilbodocumentinfoservice.h"
#include "companions/ktilbopreviewwindow.h"
#include "dizaver/klitestyle.h"
#include "hullkit/kcommands.h"
#include "hullkit/kcommonevent.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxcharttoolshelper.h"
#include "plinth/zm_comptr.h"
#include "services/commands/clonecommand.h"
#include "services/companions/chartservice.h"
#include "services/document/hostaccess.h"
#include "services/host/theme.h"
#include "services/network/downloads.h"
#include "services/objects/kcontextbinder.h"
#include "services/state/kxonlinechartstylecontroll.h"
#include "shell/items/kxonlinechartstyleitem.h"
#include "shell/styles/applystyle.h"
#include "shell/styles/kxonlinechartstylemodel.h"
#include "telemetry/beautifyreports.h"
#include "telemetry/directreports.h"
#include "widgets/feedback/litetoast.h"
#include "zmo/ikapplication.h"
#include "zmo/ikselection.h"
#include "zmo/kctchart.h"

namespace {

// Unscaled sizes, which go through dpiScaledSize() before use. The window exceeds the picture by
// 16 in both directions: 366 - 350 and 226 - 210.
constexpr QSize PreviewWindowSize(366, 226);
constexpr QSize PreviewPictureSize(350, 210);

// Null unless the selected range can be read and holds exactly one shape. A chart selected
// together with a picture gives a count of 2, and so no chart.
chart::KCTChart *singleSelectedChart(IKApplication *application)
{
    plinth::zm_comptr<IKShapeRange> range;
    int count = 0;
    if (FAILED(KxChartToolsHelper::getSelectedShapeRange(application, range.put())) || !range
        || FAILED(range->getCount(&count)) || count != 1)
        return nullptr;
    return KxChartToolsHelper::getSelectedChart(application);
}

// The pointer is tested as well as the result, so a call that succeeds without yielding a window
// counts as no window.
bool hasActiveWindow()
{
    IKApplication *application = coreApplication();
    plinth::zm_comptr<IUnknown> window;
    return application && SUCCEEDED(application->getActiveWindow(window.put())) && window;
}

// Holds the part that changes with the hovered style. Mode and sizes are added by
// createPreviewWindow() and keep their defaults in the configs of later hovers.
KxCorePreviewConfig previewConfig(const QString &styleId)
{
    KxCorePreviewConfig config;
    config.previewId = styleId;
    config.option = "V2_default_id_visible";
    return config;
}

// By now the style is on the chart, so a missing core or document service merely skips the note
// and is not treated as a failure.
void noteStyleApplied(const KRecommendInfo &record)
{
    IKTilboCore *core = tilboCore();
    if (IKTilboDocumentInfoService *service = core ? core->documentInfoService() : nullptr) {
        service->noteResourceApplied(activeDocument(), IKTilboDocumentInfoService::ChartResourceClass, record.id,
                                     IKTilboDocumentInfoService::Complete);
    }
}

} // namespace

KxOnlineChartStyleCommand::KxOnlineChartStyleCommand(KxMainWindow *mainWindow, QObject *parent)
    : KxGalleryCommand(mainWindow, parent)
    , m_model(new KxOnlineChartStyleModel(this))
{
    registerThemeSkinPackage();
    setDataSource(m_model);
    connect(m_model, &KGalleryAbstractModel::indexHovered, this, &KxOnlineChartStyleCommand::onHoverItem);
    connect(m_model, &KGalleryAbstractModel::indexClicked, this, &KxOnlineChartStyleCommand::onApplyItem);
}

void KxOnlineChartStyleCommand::update()
{
    IKApplication *application = KMainWindow::getCoreApplication(host());
    // A command whose host has another application object keeps its state as it was. Two null
    // pointers compare equal and go on to the next check, which disables the command.
    if (application != coreApplication())
        return;
    if (!application || IsSecurityDocReadOnly(application)) {
        setEnabled(false);
        return;
    }

    const chart::KCTChart *chart = singleSelectedChart(application);
    // The mark follows the chart before the enabled state is decided. After an undo the chart may
    // have another path or none, which moves or clears the mark, and onApplyItem() then accepts
    // the style again.
    if (chart) {
        if (const QString path = chart->getOnlineStyltPath(); path.isEmpty())
            m_model->clearSelectStatus();
        else
            m_model->setCurrentIndex(path);
    }
    const bool enabled = chart && !KxChartToolsHelper::isCompatible(chart);
    setEnabled(enabled);
    if (enabled)
        KxGalleryCommand::update();
}

KCommand *KxOnlineChartStyleCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommand(this, host, parent);
}

QWidget *KxOnlineChartStyleCommand::createExtendedWidget(QWidget *parent)
{
    // Without a position of its own the model asks the store nothing, and stays loading.
    m_model->fetchItems();
    m_extendedWidget = KxGalleryCommand::createExtendedWidget(parent);
    return m_extendedWidget;
}

KCommand *KxOnlineChartStyleCommand::hostCommand(const QString &name) const
{
    const KxMainWindow *window = KxApplication::instance()->findRelativeMainWindowX(this);
    return window && window->commands() ? window->commands()->command(name) : nullptr;
}

void KxOnlineChartStyleCommand::onChartChanged()
{
    // clear() has to come first. It ends the busy state of a running request; without that,
    // prepareItems() would take the old request for the new one and send nothing.
    m_model->clear();
    m_model->fetchItems();
}

void KxOnlineChartStyleCommand::onHoverItem(int index)
{
    // An index of -1 stands for no hovered style. The window is hidden and not deleted, so the
    // next hover can reuse it.
    if (index == -1) {
        if (m_previewWindow)
            m_previewWindow->hide();
        return;
    }

    const KxOnlineChartStyleItem *item = m_model->styleItem(index);
    if (!item || !m_extendedWidget || !hasActiveWindow())
        return;
    const KRecommendInfo &record = item->recommendInfo();
    // One window serves all hovers while it lives. Once it is destroyed the QPointer is null, and
    // the next hover creates another.
    if (!m_previewWindow)
        createPreviewWindow(record.id);
    // createPreviewWindow() leaves the pointer null when there is no core. An item without data
    // changes neither title nor picture.
    if (!m_previewWindow || !item->hasData())
        return;

    m_previewWindow->applyConfig(previewConfig(record.id));
    m_previewWindow->setTitle(record.name);
    m_previewWindow->setPicture(item->styleIcon().pixmap(KLiteStyle::dpiScaledSize(PreviewPictureSize)));
}

void KxOnlineChartStyleCommand::createPreviewWindow(const QString &styleId)
{
    IKTilboCore *core = tilboCore();
    if (!core)
        return;

    KxCorePreviewConfig config = previewConfig(styleId);
    config.mode = m_isQuickBar ? KxCorePreviewConfig::QuickBar : KxCorePreviewConfig::DropDown;
    config.windowSize = KLiteStyle::dpiScaledSize(PreviewWindowSize);
    config.pictureSize = KLiteStyle::dpiScaledSize(PreviewPictureSize);
    m_previewWindow = core->createPreviewWindow(m_extendedWidget, core->previewHost(m_extendedWidget, nullptr), config);
}

void KxOnlineChartStyleCommand::onApplyItem(int index)
{
    // A different style is accepted while another is still loading, and takes over below. A click
    // on no element arrives as -1, for which there is nothing to apply.
    const QPointer item(m_model->styleItem(index));
    // The quick-help bar keeps its list, so a style that was undone or replaced since must take a click again.
    if (!item || (item == m_currentItem && (item->isLoading() || item->isChecked())))
        return;

    // Renewed before the record is copied, so that the click and the item hold the same key. A
    // copy made earlier would keep the old key, and isAwaited() would reject its answer.
    item->renewDownloadKey();
    // The visit ids are read now, because the widget gets a new track id whenever it is shown and
    // may be gone when the download ends.
    const Click click{StyleVisit::of(m_extendedWidget), index, item->recommendInfo()};

    // Signing in may run an event loop, in which the window can close.
    const QPointer guard(this);
    auto *state = KxOnlineChartStyleControll::instance();
    if (!state || !state->ensureUserLogin()) {
        if (guard)
            reportItemClick(click, "login", "no login");
        return;
    }
    // Checked after the sign-in, during which the selection may have changed. Nothing is marked as
    // loading yet, so returning here leaves nothing to undo.
    if (IKTilboChartService *service = tilboChartService(); !service || !service->isChartSelected()) {
        reportItemClick(click, "download", "no selected chart");
        return;
    }

    // The previous style may still be downloading. Its download is not cancelled here, but its
    // answer will fail isAwaited(), so its loading mark has to be taken off now.
    if (m_currentItem)
        m_currentItem->setLoading(false);
    m_currentItem = item;
    item->setLoading(true);

    // The click is captured by value, so an answer is matched with its own click and not with
    // whatever m_currentItem points to by then.
    const auto onSuccess = [this, click](const QString &, const ktilboresnetwork::DownloadSuccessInfo &info) {
        if (isAwaited(click))
            onDownloaded(click, info.filePath);
    };
    const auto onFailure = [this, click](const QString &, const ktilboresnetwork::DownloadFailInfo &failure) {
        if (isAwaited(click))
            onDownloadFailed(click, failure);
    };
    downloadChartResource(click.record, click.record.downloadKey, true, KContextBinder(this, onSuccess),
                          KContextBinder(this, onFailure));
}

// By the key of the click, not by the style's id: clicks on A, B and A again must apply A only once.
bool KxOnlineChartStyleCommand::isAwaited(const Click &click) const
{
    // If clicks on A, B and A get the keys 1, 2 and 3, the current item is A with key 3, and the
    // answers to 1 and 2 are dropped. An item that was cleared or deleted matches nothing.
    return m_currentItem && m_currentItem->recommendInfo().downloadKey == click.record.downloadKey;
}

void KxOnlineChartStyleCommand::onDownloaded(const Click &click, const QString &path)
{
    // The path must be in the item before the model is asked to mark it, since setCurrentIndex()
    // finds the item by comparing localPath.
    m_currentItem->recommendInfo().localPath = path;
    m_currentItem->setLoading(false);
    // A click that gets this far yields two reports, "download" for the file and "use" for the
    // chart, so a style that cannot be applied still counts as downloaded.
    reportItemClick(click, "download");

    const os::ScopedVariant styleNumber = m_model->rememberedStyle();
    if (const auto result = applyStyleToSelectedChart(path, styleNumber); result != ApplyStyleResult::Applied) {
        // Without a current item, the repeat check in onApplyItem() cannot refuse this style, so
        // it can be clicked again. The popup stays open on this path.
        m_currentItem.clear();
        reportItemClick(click, "use", result == ApplyStyleResult::NoChart ? "no selected chart" : "apply failed");
        return;
    }

    m_model->setCurrentIndex(path);
    noteStyleApplied(click.record);
    reportItemClick(click, "use");
    closePopup();
}

void KxOnlineChartStyleCommand::onDownloadFailed(const Click &click, const ktilboresnetwork::DownloadFailInfo &failure)
{
    m_currentItem->setLoading(false);
    m_currentItem.clear();
    // An empty reason would count as a success.
    reportItemClick(click, "download", failure.detail.isEmpty() ? "download failed" : failure.detail);
    // Over the window: a toast on the gallery would close with the popup before anyone could read it.
    showLiteToast(KxApplication::instance()->findRelativeMainWindowX(this),
                  KxOnlineChartStyleControll::tr("download failed, please try again"), QIcon(), Qt::AlignCenter,
                  QPoint());
    closePopup();
}

void KxOnlineChartStyleCommand::reportItemClick(const Click &click, const QString &act,
                                                const QString &errorReason) const
{
    // The visit ids, index and record come from the click, while the recommend id is read from the
    // model when the report is made.
    reportBeautifyItemClick(m_isQuickBar, click.visit.entryId, click.visit.trackId, click.index, click.record, act,
                            errorReason, m_model->recommendId());
    reportVornelClick(click.record);
}

void KxOnlineChartStyleCommand::closePopup()
{
    if (!m_extendedWidget)
        return;
    // The popup is the host's, so it is not closed directly: the event starts at the widget's
    // parent and is left for the host to act on.
    KCommonEvent close(KCommonEvent::ClosePopup);
    sendPropagatedEvent(m_extendedWidget->parent(), &close, false);
}

#include "moc_kxonlinechartstylecommand.cpp"
