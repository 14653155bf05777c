/*
 * Keeps a page on one side of the line between trusted and foreign origins. The constructor judges
 * the first address once, and a later navigation of the main frame is measured against that
 * verdict: the same kind proceeds, the other kind is refused and handed to the owner by a signal.
 */
#include "standin/host/web/browserpage.h"

#include "dizaver/kxloggerlite.h"
#include "standin/host/web/browsersetup.h"
#include "standin/host/web/trustedorigins.h"

#include <QWebEngineSettings>

#include <utility>

namespace standin {

// trusts() reads m_trustedOrigins, so that member must stay declared before m_trusted.
BrowserPage::BrowserPage(QStringList trustedOrigins, const QUrl &firstUrl, QObject *parent)
    : QWebEnginePage(browserProfile(), parent)
    , m_trustedOrigins(std::move(trustedOrigins))
    , m_trusted(trusts(firstUrl))
{
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

bool BrowserPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // The browser gives frames no web channel, whatever their origin.
    if (!isMainFrame || trusts(url) == m_trusted)
        return true;
    // An address of the other kind that is no page address is refused without a signal.
    if (isPageAddress(url))
        emit otherPageNeeded(url);
    return false;
}

void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                           const QString &source)
{
    // Lower levels are dropped, so a talkative page does not fill the log.
    if (level == ErrorMessageLevel)
        KxLoggerLite::writeWarning("web", QString("%1:%2: %3").arg(source, QString::number(line), message));
}

bool BrowserPage::trusts(const QUrl &url) const
{
    return m_trustedOrigins.contains(originOf(url));
}

} // namespace standin

#include "moc_browserpage.cpp"
