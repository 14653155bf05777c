#include "standin/host/web/browserview.h"

#include "dizaver/jsonhelper.h"
#include "dizaver/kxloggerlite.h"
#include "hullkit/kappskin.h"
#include "hullkit/kxapplication.h"
#include "standin/host/web/browsersetup.h"
#include "standin/host/web/pagechannel.h"
#include "standin/host/web/trustedorigins.h"

#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QWebChannel>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace standin {
namespace {

class Page : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (level == ErrorMessageLevel)
            KxLoggerLite::writeWarning("web", QString("%1:%2: %3").arg(source, QString::number(line), message));
    }
};

KAppSkin *appSkin()
{
    const KxApplication *application = KxApplication::instance();
    return application ? application->skin() : nullptr;
}

/// Runs the files in a scope of their own, and then their start() with the options.
QWebEngineScript startupScript(const QStringList &files, const QJsonObject &options,
                               QWebEngineScript::ScriptWorldId world)
{
    QString source;
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            source += QString::fromUtf8(file.readAll());
    }
    QWebEngineScript script;
    script.setSourceCode(
        QString("(() => {\n%1\nstart(%2);\n})();").arg(source, JsonHelper::convertQJsonToString(options)));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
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
    // A new page for every load: nothing that the previous one still has to say can be mistaken for this one's.
    auto *page = new Page(browserProfile(), this);
    page->setBackgroundColor(palette().color(QPalette::Window));
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    if (m_channel->target())
        installBridge(page);
    setPage(page);
    m_channel->forgetDocument();
    updateAppearance();

    connect(page, &QWebEnginePage::loadFinished, this, &BrowserView::settled);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_channel->forgetDocument();
        emit settled(false);
    });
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

void BrowserView::installBridge(QWebEnginePage *page)
{
    auto *channel = new QWebChannel(page);
    channel->registerObject("host", m_channel);
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);

    const QJsonObject options{{"origins", QJsonArray::fromStringList(trustedOrigins())}, {"appearance", appearance()}};
    page->scripts().insert(startupScript({":/qtwebchannel/qwebchannel.js", ":/suite/web/relay.js"}, options,
                                         QWebEngineScript::ApplicationWorld));
    page->scripts().insert(startupScript({":/suite/web/bridge.js"}, options, QWebEngineScript::MainWorld));
}

QJsonObject BrowserView::appearance() const
{
    const KAppSkin *skin = appSkin();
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
