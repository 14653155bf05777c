#pragma once

#include <QStringList>
#include <QWebEnginePage>

namespace standin {

/// A page whose main frame holds only documents of trusted origins or only foreign ones, as its first address decides.
/// A web channel on a trusted page is therefore never within a foreign document's reach, not even during a navigation.
/// The view owns it.
class BrowserPage : public QWebEnginePage
{
    Q_OBJECT

public:
    BrowserPage(QStringList trustedOrigins, const QUrl &firstUrl, QObject *parent);

    bool isTrusted() const { return m_trusted; }

signals:
    /// A link, a script or a redirect leads to an address of the other kind, which this page does not load.
    void otherPageNeeded(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    bool trusts(const QUrl &url) const;

    const QStringList m_trustedOrigins;
    const bool m_trusted;
};

} // namespace standin
