#pragma once

#include <QUrl>
#include <QWidget>

class KxWebViewAsynJSObject;

namespace standin {
class BrowserView;
class PageChannel;
} // namespace standin

/// The place of one embedded browser and the owner of its page's interface object.
/// It costs nothing until the first load(), which starts the browser.
class KxWebViewContainer : public QWidget
{
    Q_OBJECT

public:
    explicit KxWebViewContainer(QWidget *parent = nullptr);
    ~KxWebViewContainer() override;

    /// Adopts the object that answers the page's calls.
    void setJsObject(KxWebViewAsynJSObject *object);
    KxWebViewAsynJSObject *jsObject() const;

    void load(const QUrl &url);
    bool isBrowserCreated() const { return m_browserCreated; }

    /// Calls `window[function](text)`. A call that comes before the page is ready is kept for it with waitForPage
    /// and dropped without.
    void callPageFunction(const QString &function, const QString &text, bool waitForPage = true);

signals:
    /// Once, after the first load() has returned.
    void browserCreated();
    /// Also fires, with false, when the page's renderer dies.
    void loadFinished(bool ok);

private:
    void createBrowser();

    standin::PageChannel *m_channel;
    standin::BrowserView *m_view = nullptr;
    bool m_browserCreated = false;
};
