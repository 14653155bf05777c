/*
 * Follows a batch run through its callbacks: onEnumStart() opens the transaction, finds the view
 * and shows the bar, and accept() restyles one chart at a time and counts the successes.
 * onEnumFinished() then commits and announces the result, while onEnumStopped() rolls back. They
 * share the counts, the view and the report, which reset() clears for the next run, so whatever
 * reads them has to come before it.
 */
#include "shell/batch/kxchartenumeventdelegate.h"

#include "companions/iktilboprogressbarservice.h"
#include "dizaver/klitestyle.h"
#include "dizaver/klitetoastwidget.h"
#include "dizaver/kxloggerlite.h"
#include "hullkit/kxapplication.h"
#include "hullkit/kxmainwindow.h"
#include "services/batch/ishapeenumnotify.h"
#include "services/companions/chartservice.h"
#include "services/host/client.h"
#include "services/util/smallservices.h"
#include "shell/batch/ktransenum.h"
#include "shell/batch/progressbaroptions.h"
#include "telemetry/directreports.h"
#include "zmo/ikdocument.h"
#include "zmo/ikview.h"

#include <QTimer>

namespace {

constexpr int BarWidth = 342;
/// Bar and toast appear this far down the view.
constexpr double HeightRatio = 0.2;
constexpr int ToastHeight = 36;
constexpr int ToastLift = 25;
constexpr int ToastDelayMs = 200;
constexpr int ToastRiseMs = 100;
constexpr int ToastStayMs = 1500;
constexpr int ToastFadeMs = 200;

IKTilboProgressBarService *progressBars()
{
    IKTilboCore *core = tilboCore();
    return core ? core->progressBarService() : nullptr;
}

KxMainWindow *mainWindowOf(const QWidget *widget)
{
    const KxApplication *application = KxApplication::instance();
    return application && widget ? application->findRelativeMainWindowX(widget) : nullptr;
}

QWidget *activeViewOf(IShapeEnumNotify *owner)
{
    const KxMainWindow *window = owner ? mainWindowOf(owner->hostWidget()) : nullptr;
    return window ? window->getActiveView() : nullptr;
}

QPoint toastOffset(const QWidget *view)
{
    const KxMainWindow *window = mainWindowOf(view);
    const IKView *coreView = window ? window->getActiveCoreView() : nullptr;
    if (!coreView)
        return {};
    const QRect area = coreView->screenRect();
    // Centres the toast on the line a fifth of the way down. With unscaled dp(), a view at y 100
    // that is 1000 high gives 100 + 200 - 18 = 282.
    const int top = int(area.y() + HeightRatio * area.height() - 0.5 * dp(ToastHeight));
    // The offset is relative to the widget, so the screen position is mapped back. If the widget's
    // top is at 100, 282 becomes 182, and less 25 that is 157.
    return {0, view->mapFromGlobal(QPoint(0, top)).y() - dp(ToastLift)};
}

void showToast(QWidget *view, bool success, const QString &text, const QPoint &offset)
{
    auto *toast = new KLiteToastWidget(view, Qt::Tool);
    toast->setAutoHide(true);
    toast->setAttribute(Qt::WA_DeleteOnClose);
    toast->setDefaultText(text);
    toast->setMessageType(success ? KLiteToastWidget::MessageType::Success : KLiteToastWidget::MessageType::Warning);
    toast->setStayDuration(ToastStayMs);
    toast->setStayDurationWithCloseButton(ToastStayMs);
    toast->setShowUpDuration(ToastRiseMs);
    toast->setShowOffDuration(ToastFadeMs);
    toast->setDefaultCloseButtonVisible(false);
    toast->setAnchorOffset(offset);
    toast->show(view, Qt::AlignTop);
}

} // namespace

KxChartEnumEventDelegate::KxChartEnumEventDelegate()
    : m_transaction(new KTransEnum(this))
{
    // Connected just this once, so the service must exist by now for the stop button to reach this
    // object.
    if (const IKTilboProgressBarService *service = progressBars())
        connect(service, &IKTilboProgressBarService::sigBarAction, this, &KxChartEnumEventDelegate::onClickBarButton);
}

KxChartShapeEnumMgr::Delegate KxChartEnumEventDelegate::create()
{
    auto delegate = std::make_unique<KxChartEnumEventDelegate>();
    // Delegate and receiver are one object. The pointer is taken before the move empties the
    // unique_ptr, and is valid as long as the delegate lives.
    IChartShapeAccept *receiver = delegate.get();
    return {std::move(delegate), receiver};
}

void KxChartEnumEventDelegate::onEnumStart(const KChartEnumParam &param, IShapeEnumNotify *owner)
{
    m_transaction->startTrans(param.document, tr("ChartEnum"));
    m_param = param;
    m_total = param.total;
    m_view = activeViewOf(owner);

    m_report.trackId = newIdString();
    m_report.entryId = newIdString();
    m_report.resourceId = param.info.id;
    m_report.chartNumber = param.total;
    m_report.all = param.all;
    if (IKTilboChartService *service = tilboChartService())
        m_report.chartType = service->currentChartSubTypeName();
    if (owner) {
        const QVariantMap context = owner->contextInfo("nox");
        m_report.firstEntry = context["first_entry"].toString();
        m_report.secondEntry = context["second_entry"].toString();
    }

    showProgressBar();
    reportBatchBeautifyDisplay(m_report);
}

void KxChartEnumEventDelegate::accept(oldapi::ZmoChart *chart, qint64 total)
{
    m_total = total;
    const KChartResInfo &info = m_param.info;
    IKTilboChartService *service = tilboChartService();
    // A chart that fails does not end the run; it is missing from the count and so appears among
    // the remaining ones.
    if (service && service->applyTemplateToChart(chart, info.resourcePath, info.id, info.isThemeOverride))
        ++m_succeeded;
    m_report.successCount = m_succeeded;
    updateProgressText();
}

void KxChartEnumEventDelegate::onEnumFinished()
{
    closeProgressBar();
    // With 5 of 5 the first text is used; with 3 of 5 the other one says 3 and remaining 2. Both
    // count as a success for the toast's look.
    showBatchToast(m_view, true,
                   m_succeeded == m_total ? tr("Successfully beautified %n charts", nullptr, int(m_succeeded))
                                          : someLeftText(m_succeeded, m_total - m_succeeded));
    reset(true);
}

void KxChartEnumEventDelegate::onEnumStopped()
{
    closeProgressBar();
    // Undoes the charts already restyled in this run as well, and no toast follows.
    reset(false);
}

void KxChartEnumEventDelegate::onEnumStartFailed(IShapeEnumNotify *owner)
{
    // Asks the owner for the view, since only onEnumStart() fills m_view.
    showBatchToast(activeViewOf(owner), false, someLeftText(0, 0));
    KxLoggerLite::writeError(PluginName, "chart enum fail");
}

void KxChartEnumEventDelegate::onClickBarButton(const QString &barId, const QString &action)
{
    // The id is tested for being empty first, so an action without an id cannot match while no bar
    // is open.
    if (m_barId.isEmpty() || barId != m_barId || action.compare("onStopClicked", Qt::CaseInsensitive) != 0)
        return;
    reportBatchBeautifyClick(m_report);
    KxChartShapeEnumMgr::instance()->stop(true);
}

QString KxChartEnumEventDelegate::progressText() const
{
    // Counts successes, not charts visited: after 2 successes of 5 the text ends in (2/5), and a
    // failed third chart leaves it so. The bound keeps the number from exceeding the total.
    return tr("Batch beautification in progress, please wait... (%1/%2)")
        .arg(QString::number(qBound<qint64>(0, m_succeeded, m_total)), QString::number(m_total));
}

QString KxChartEnumEventDelegate::someLeftText(qint64 succeeded, qint64 remaining)
{
    return tr("Successfully beautified %n chart(s), remaining %1 chart(s) not beautified", nullptr, int(succeeded))
        .arg(remaining);
}

void KxChartEnumEventDelegate::showProgressBar()
{
    IKTilboProgressBarService *service = progressBars();
    if (!service)
        return;
    if (m_barId.isEmpty()) {
        KxProgressBarCreateOptions options;
        options.parentWidget = m_view;
        options.defaultWidth = BarWidth;
        options.defaultText = progressText();
        options.yposRatio = HeightRatio;
        m_barId = service->create(options.toMap());
    }

    KxProgressBarUpdateOptions options;
    options.targetState = "Applying";
    options.targetWidth = BarWidth;
    service->update(m_barId, options.toMap());
    service->show(m_barId);
}

void KxChartEnumEventDelegate::updateProgressText()
{
    if (IKTilboProgressBarService *service = m_barId.isEmpty() ? nullptr : progressBars())
        service->setText(m_barId, progressText());
}

void KxChartEnumEventDelegate::closeProgressBar()
{
    if (IKTilboProgressBarService *service = m_barId.isEmpty() ? nullptr : progressBars())
        service->close(m_barId);
    // Cleared even without a service, so that the next run creates a new bar and late clicks match
    // nothing.
    m_barId.clear();
}

void KxChartEnumEventDelegate::showBatchToast(QWidget *view, bool success, const QString &text)
{
    if (!view || text.isEmpty())
        return;
    // A timer of our own: one made by QTimer::singleShot() would keep the function beyond the add-in's unloading.
    auto *delay = new QTimer(this);
    delay->setSingleShot(true);
    connect(delay, &QTimer::timeout, delay, &QObject::deleteLater);
    // The view is the context object, so the call is dropped if it goes during the delay. The
    // offset is computed now, not when the timer fires.
    connect(delay, &QTimer::timeout, view,
            [view, success, text, offset = toastOffset(view)] { showToast(view, success, text, offset); });
    delay->start(ToastDelayMs);
}

void KxChartEnumEventDelegate::reset(bool commit)
{
    m_transaction->endTrans(commit);
    // onEnumStart() does not zero this, so without the line the next run would count on from here.
    m_succeeded = 0;
    m_total = 0;
    m_param = {};
    m_view.clear();
    m_report = {};
}

#include "moc_kxchartenumeventdelegate.cpp"
