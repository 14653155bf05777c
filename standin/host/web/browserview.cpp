/*
 * Shows one address at a time, each in a BrowserPage of its own. open() builds the page, installs
 * the bridge if the page is trusted and the channel has a target, makes it current, and then
 * loads. An address that the page refuses comes back through handOver(), which opens it in a new
 * page. The channel outlives these pages and is told to forget the old document whenever one is
 * replaced or its renderer dies.
 */
#include "standin/host/web/browserview.h"

#include "dizaver/jsonhelper.h"
#include "hullkit/kappskin.h"
#include "hullkit/kxapplication.h"
#include "standin/host/core/environment.h"
#include "standin/host/web/browserpage.h"
#include "standin/host/web/pagechannel.h"
#include "standin/host/web/trustedorigins.h"

#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineScriptCollection>

namespace standin {
namespace {

KAppSkin *appSkin()
{
    const KxApplication *application = KxApplication::instance();
    return application ? application->skin() : nullptr;
}

/// Runs the bridge's files in a scope of their own, and then their start() with the options.
QWebEngineScript bridgeScript(const QJsonObject &options)
{
    QString source;
    for (const char *path : {":/qtwebchannel/qwebchannel.js", ":/suite/web/bridge.js"}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            source += QString::fromUtf8(file.readAll());
    }
    QWebEngineScript script;
    // One arg() call fills in both values, so a marker such as %2 within the scripts' own text is
    // not replaced in turn.
    script.setSourceCode(
        QString("(() => {\n%1\nstart(%2);\n})();").arg(source, JsonHelper::convertQJsonToString(options)));
    // The bridge has to be there before the page's own scripts run.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The web channel is set for the main world, so its transport can be reached from there.
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

} // namespace

BrowserView::BrowserView(PageChannel *channel, QWidget *parent)
    : QWebEngineView(parent)
    , m_channel(channel)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    if (const KAppSkin *skin = appSkin())
        connect(skin, &KAppSkin::skinChanged, this, &BrowserView::updateAppearance);
}

void BrowserView::open(const QUrl &url)
{
    if (Environment *environment = Environment::instance())
        emit environment->pageOpened(url);
    // A new page for every load: nothing that the previous one still has to say can be mistaken for this one's.
    const QStringList origins = trustedOrigins();
    auto *page = new BrowserPage(origins, url, this);
    page->setBackgroundColor(palette().color(QPalette::Window));
    // This must precede load(), since the script runs as the document is created. Without a target
    // there is nothing to call, and even a trusted page gets no bridge.
    if (page->isTrusted() && m_channel->target())
        installBridge(page, origins);
    // The view is the parent of the previous page, so this deletes it. A slot called by that page
    // must therefore not come here directly.
    setPage(page);
    m_channel->forgetDocument();
    updateAppearance();

    connect(page, &BrowserPage::otherPageNeeded, this, &BrowserView::handOver);
    connect(page, &QWebEnginePage::loadFinished, this, &BrowserView::settled);
    // A dead renderer leaves no document to call, so the channel forgets it before the failure is
    // reported.
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_channel->forgetDocument();
        emit settled(false);
    });
    // An empty or relative address would start no load and so yield no loadFinished; the failure
    // is reported here instead.
    if (url.isValid() && !url.isRelative())
        page->load(url);
    else
        emit settled(false);
}

void BrowserView::changeEvent(QEvent *event)
{
    QWebEngineView::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        updateAppearance();
}

void BrowserView::installBridge(QWebEnginePage *page, const QStringList &origins)
{
    auto *channel = new QWebChannel(page);
    channel->registerObject("host", m_channel);
    page->setWebChannel(channel);
    // The options carry the appearance of this moment, and later changes reach the page through
    // the channel.
    page->scripts().insert(
        bridgeScript({{"origins", QJsonArray::fromStringList(origins)}, {"appearance", appearance()}}));
}

void BrowserView::handOver(const QUrl &url)
{
    // The page that refused the address reports that as a failed load, and cannot be deleted before it has returned.
    disconnect(page(), &QWebEnginePage::loadFinished, this, &BrowserView::settled);
    // If another open() replaces the page before this runs, the pointer is null and the newer
    // address wins over the refused one.
    QMetaObject::invokeMethod(
        this,
        [this, url, leaving = QPointer(page())] {
            if (leaving)
                open(url);
        },
        Qt::QueuedConnection);
}

QJsonObject BrowserView::appearance() const
{
    const KAppSkin *skin = appSkin();
    // Without an application or a skin the page is told "light".
    return {{"skin", skin && skin->isDark() ? "dark" : "light"},
            {"direction", isRightToLeft() ? "rtl" : "ltr"},
            {"language", locale().bcp47Name()}};
}

void BrowserView::updateAppearance()
{
    m_channel->setAppearance(appearance());
}

} // namespace standin

#include "moc_browserview.cpp"
