/*
 * Joins a page's browser, its channel and its script interface in one widget. The browser is
 * created at the first load(), while the channel exists from the start, so an interface can be set
 * and page functions called before that. Results of loads reach the outside through the event
 * loop.
 */
#include "dizaver/kxwebviewcontainer.h"

#include "standin/host/web/browserview.h"
#include "standin/host/web/pagechannel.h"

#include <QVBoxLayout>

KxWebViewContainer::KxWebViewContainer(QWidget *parent)
    : QWidget(parent)
    , m_channel(new standin::PageChannel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
}

KxWebViewContainer::~KxWebViewContainer()
{
    // Both use the channel to the last.
    delete jsObject();
    delete m_view;
}

void KxWebViewContainer::setJsObject(KxWebViewAsynJSObject *object)
{
    // This has to happen before load(), because a page that is opened while the channel has no
    // target gets no bridge.
    m_channel->setTarget(object);
    if (!object)
        return;
    // The container takes ownership and deletes the object in its destructor.
    object->setParent(this);
    object->initHandlers();
}

KxWebViewAsynJSObject *KxWebViewContainer::jsObject() const
{
    return m_channel->target();
}

void KxWebViewContainer::load(const QUrl &url)
{
    if (!m_view)
        createBrowser();
    m_view->open(url);
}

void KxWebViewContainer::callPageFunction(const QString &function, const QString &text, bool waitForPage)
{
    m_channel->callPageFunction(function, text, waitForPage);
}

void KxWebViewContainer::createBrowser()
{
    m_view = new standin::BrowserView(m_channel, this);
    layout()->addWidget(m_view);
    setFocusProxy(m_view);

    // Queued, so that a receiver is free to destroy the browser.
    connect(m_view, &standin::BrowserView::settled, this, &KxWebViewContainer::loadFinished, Qt::QueuedConnection);
    // The flag changes together with the signal, so isBrowserCreated() is still false when the
    // first load() returns. Being queued before the page opens, this also arrives ahead of the
    // first loadFinished.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_browserCreated = true;
            emit browserCreated();
        },
        Qt::QueuedConnection);
}

#include "dizaver/moc_kxwebviewcontainer.cpp"
