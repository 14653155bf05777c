/*
 * Hosts a page together with the widgets that cover it: a waiting widget while it loads and a
 * failure page with a retry button. The state goes from empty to loading and then to finished or
 * failed, and it decides what may be in front. A loaded page is uncovered when showWebWidget() is
 * called, by the page's host or, after a pause, by the timer. Whichever way the front changes,
 * onFrontChanged() tidies up the covers and the timer.
 */
#include "dizaver/kxcommonwebwidget.h"

#include "dizaver/kxloggerlite.h"
#include "hullkit/klitepluginloadfailedwidget.h"
#include "hullkit/kpluginloadwidget.h"

#include <QDateTime>
#include <QStackedLayout>
#include <QTimer>

#include <chrono>
#include <utility>

namespace dizaver {

/// How long a loaded page may stay behind the waiting widget without asking to be shown.
constexpr std::chrono::seconds showPatience(3);

KxCommonWebWidget::KxCommonWebWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QStackedLayout(this))
    , m_container(new KxWebViewContainer(this))
    , m_showTimer(new QTimer(this))
{
    // The page stays visible underneath: a hidden one would have no size and would not draw.
    m_layout->setStackingMode(QStackedLayout::StackAll);
    m_layout->addWidget(m_container);
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(showPatience);

    connect(m_layout, &QStackedLayout::currentChanged, this, &KxCommonWebWidget::onFrontChanged);
    connect(m_showTimer, &QTimer::timeout, this, &KxCommonWebWidget::showWebWidget);
    connect(m_container, &KxWebViewContainer::browserCreated, this, &KxCommonWebWidget::onBrowserCreated);
    connect(m_container, &KxWebViewContainer::loadFinished, this, &KxCommonWebWidget::onLoadFinished);
}

KxCommonWebWidget::~KxCommonWebWidget()
{
    // Deleting the container can change the layout's current widget, which would call
    // onFrontChanged() in the middle of the destruction.
    m_layout->disconnect(this);
    // The interface object may still ask for its host widget as it goes.
    delete m_container;
}

void KxCommonWebWidget::init(const QString &url, const QString &name, bool showWaiting)
{
    m_url = url;
    m_pageName = name;
    m_showWaiting = showWaiting;
    // The interface object is made for the first address and serves the later ones too.
    if (m_state == State::Empty)
        initWebView();
    loadWebView();
}

void KxCommonWebWidget::reload(const QString &url, const QString &name)
{
    init(url, name, m_showWaiting);
}

bool KxCommonWebWidget::isBrowserCreated() const
{
    return m_container->isBrowserCreated();
}

KxCommonJsApi *KxCommonWebWidget::getJsApi() const
{
    return qobject_cast<KxCommonJsApi *>(m_container->jsObject());
}

void KxCommonWebWidget::closeWindow(CloseReason)
{
    close();
}

void KxCommonWebWidget::showWebWidget()
{
    // Page, timer and loadFinished may each ask for this; the first one uncovers the page and the
    // others do nothing. A page that had no cover emits no webWidgetShown here.
    if (!isLoaded() || m_layout->currentWidget() == m_container)
        return;
    m_layout->setCurrentWidget(m_container);
    // Zero means that no wait is being timed. The exchange resets the start, so one wait is logged
    // once.
    if (const qint64 start = std::exchange(m_waitingStartTime, 0)) {
        const qint64 waited = QDateTime::currentMSecsSinceEpoch() - start;
        KxLoggerLite::writeInfo("web", QString("%1: shown after %2 ms").arg(m_pageName, QString::number(waited)));
    }
    emit webWidgetShown();
}

void KxCommonWebWidget::NotifyDisplay()
{
    m_container->callPageFunction("notifyDisplay", {});
}

void KxCommonWebWidget::onBrowserCreated()
{
    setFocusProxy(m_container);
}

KxCommonWebWidget::WebViewType KxCommonWebWidget::webviewType() const
{
    return WebViewType::Windowed;
}

QWidget *KxCommonWebWidget::createWaitingWidget()
{
    return KPluginLoadWidget::createPluginLoadWidget(this, m_pageName);
}

void KxCommonWebWidget::initWebView()
{
    m_container->setAutoFillBackground(webviewType() == WebViewType::Windowed);
    KxCommonJsApi *api = initJsObject();
    m_container->setJsObject(api);
    // A page may go without an interface object, and then cannot ask to be closed.
    if (api)
        connect(api, &KxCommonJsApi::closeRequested, this, [this] { closeWindow(CloseReason::PageRequest); });
}

void KxCommonWebWidget::loadWebView()
{
    // The state has to change before the front does. On a retry it is still Failed, and
    // onFrontChanged() would bring the failure page straight back.
    m_state = State::Loading;
    m_showTimer->stop();
    if (m_showWaiting && !m_waitingWidget)
        m_waitingWidget = createWaitingWidget();
    // The waiting widget is kept between loads. If none is wanted or none could be made, the page
    // itself goes in front, which also hides a failure page.
    bringToFront(m_showWaiting && m_waitingWidget ? m_waitingWidget.data() : m_container);
    m_container->load(m_url);
}

void KxCommonWebWidget::bringToFront(QWidget *widget)
{
    if (m_layout->indexOf(widget) < 0) {
        // The page stays visible below, so a cover without a filled background would let it show
        // through.
        widget->setAutoFillBackground(true);
        m_layout->addWidget(widget);
    }
    m_layout->setCurrentWidget(widget);
}

void KxCommonWebWidget::showFailurePage()
{
    if (!m_failurePage) {
        auto *page = new KLitePluginLoadFailedWidget(this, tr("This page could not be loaded."));
        // A retry loads the stored address again without repeating init().
        connect(page, &KLitePluginLoadFailedWidget::retryDownload, this, &KxCommonWebWidget::loadWebView);
        m_failurePage = page;
    }
    bringToFront(m_failurePage);
}

void KxCommonWebWidget::onLoadFinished(bool ok)
{
    // Set before any change of the front, because onFrontChanged() and showWebWidget() go by it.
    m_state = ok ? State::Finished : State::Failed;
    if (!ok) {
        KxLoggerLite::writeWarning("web", m_pageName + ": the page failed");
        showFailurePage();
    } else if (m_layout->currentWidget() == m_failurePage) {
        // The failure page is no longer true, so it gives way at once, without the wait that a
        // waiting widget is granted.
        showWebWidget();
    } else if (m_layout->currentWidget() != m_container) {
        // The page now has three seconds to be shown by its own wish.
        m_showTimer->start();
    }
    // This comes last, since receivers rely on the new state, as DialogPage does when it answers
    // with showWebWidget(), and may even delete this widget.
    emit loadFinished(ok);
}

// When the failure page has to be put back, setting it as current calls this function a second
// time, and that inner call does the remaining work.
void KxCommonWebWidget::onFrontChanged()
{
    // Subclasses bring the waiting widget back through the layout; that must not bury the retry button.
    if (m_state == State::Failed && m_failurePage && m_layout->currentWidget() != m_failurePage)
        return m_layout->setCurrentWidget(m_failurePage);

    QWidget *front = m_layout->currentWidget();
    // In this stacking mode the layout does not hide the widgets behind the front one, so the
    // covers are hidden by hand. The container is left out, as it must keep its size and go on
    // drawing.
    for (QWidget *cover : {m_waitingWidget.data(), m_failurePage}) {
        if (cover && cover != front)
            cover->hide();
    }
    // A cover brought back over a finished page gets a fresh three seconds; in the other cases a
    // pending timeout would be out of place.
    if (m_state == State::Finished && front != m_container)
        m_showTimer->start();
    else
        m_showTimer->stop();
}

} // namespace dizaver

#include "dizaver/moc_kxcommonwebwidget.cpp"
