/*
 * Adds to the common web widget what Tilbo pages share: calls into the page with text or a map,
 * tasks that wait for the load, timing of the load's stages and notice of account changes. Tasks
 * collect in one list, which runLoadTasks() empties when a load ends or a new task arrives.
 */
#include "ktilbojsapi/ktilbocommonwebwidget.h"

#include "dizaver/jsonhelper.h"
#include "hullkit/kpluginloadwidget.h"
#include "standin/host/core/account.h"
#include "standin/host/core/hostapplication.h"

#include <utility>

KTilboCommonWebWidget::KTilboCommonWebWidget(QWidget *parent, const QString &name)
    : KxCommonWebWidget(parent)
    , m_name(name)
    , m_profiler(name)
{
    connect(this, &KxCommonWebWidget::loadFinished, this, &KTilboCommonWebWidget::runLoadTasks);
    connect(this, &KxCommonWebWidget::webWidgetShown, this, [this] { m_profiler.finish("first shown"); });
}

void KTilboCommonWebWidget::callbackToJS(const QString &function, const QString &text, bool waitForPage)
{
    webViewContainer()->callPageFunction(function, text, waitForPage);
}

void KTilboCommonWebWidget::callbackToJS(const QString &function, const QVariantMap &arguments)
{
    callbackToJS(function, JsonHelper::variantMapSerialize(arguments));
}

void KTilboCommonWebWidget::callOnLoadFinish(std::function<void()> task)
{
    // The task joins the queue before the queue runs, so after a finished load it runs at once,
    // yet behind earlier ones.
    m_loadTasks.push_back(std::move(task));
    runLoadTasks();
}

void KTilboCommonWebWidget::onScriptReady()
{
    m_profiler.mark("script ready");
}

void KTilboCommonWebWidget::onBrowserCreated()
{
    KxCommonWebWidget::onBrowserCreated();
    m_profiler.mark("browser created");
}

void KTilboCommonWebWidget::onUserInfoChanged()
{
    callbackToJS("onUserInfoChanged", QString());
}

QWidget *KTilboCommonWebWidget::createWaitingWidget()
{
    return KPluginLoadWidget::createPluginLoadWidget(this, m_name);
}

void KTilboCommonWebWidget::initWebView()
{
    KxCommonWebWidget::initWebView();
    // init() leads here only while the widget is still empty, so reloading does not connect the
    // account again.
    connect(standin::HostApplication::instance()->account(), &standin::Account::changed, this,
            &KTilboCommonWebWidget::onUserInfoChanged);
}

void KTilboCommonWebWidget::loadWebView()
{
    // The clock starts before the load, or the first stages would go unrecorded.
    m_profiler.cefLoadStart();
    KxCommonWebWidget::loadWebView();
}

void KTilboCommonWebWidget::runLoadTasks()
{
    if (!isLoadFinished())
        return;
    const QPointer guard(this);
    // The list is emptied first, so a task may add another without disturbing this loop. A task
    // may also delete the widget, after which the remaining ones are skipped.
    for (const auto &task : std::exchange(m_loadTasks, {})) {
        if (guard)
            task();
    }
}

#include "ktilbojsapi/moc_ktilbocommonwebwidget.cpp"
