/*
 * Follows one Document through its signals and keeps a DocumentObject for the content that is
 * open. Opening makes a fresh one in attach(), closing retires it in detach(), and the queries
 * answer from the current one, or with null or E_FAIL when there is none. A change in the content
 * is passed on to the current object's filters and asks the host to update its commands.
 */
#include "standin/host/objectmodel/applicationobject.h"

#include "standin/host/core/hostapplication.h"
#include "standin/host/objectmodel/selectionobject.h"
#include "standin/host/objectmodel/viewobject.h"

namespace standin {

ApplicationObject::ApplicationObject(Document *document)
    : m_document(document)
{
    auto *host = HostApplication::instance();
    QObject::connect(document, &Document::opened, &m_connections, [this] { attach(); });
    QObject::connect(document, &Document::aboutToClose, &m_connections, [this] { detach(); });
    QObject::connect(document, &Document::selectionChanged, &m_connections, [host] { host->requestCommandUpdate(); });
    QObject::connect(document, &Document::changed, &m_connections, [this, host] {
        if (m_active)
            m_active->notify(zmoNotify::Kind::Changed);
        host->requestCommandUpdate();
    });
    // A document that was opened before the connections were made sends no signal for it, so it is
    // picked up here.
    if (document->isOpen())
        attach();
    host->setCoreApplication(this);
}

ApplicationObject::~ApplicationObject()
{
    detach();
    HostApplication::instance()->setCoreApplication(nullptr);
}

ProductCode ApplicationObject::productCode() const
{
    switch (m_document->app()) {
    case AppKind::WordProcessor:
        return ProductCode::WordProcessor;
    case AppKind::Presentation:
        return ProductCode::Presentation;
    case AppKind::Spreadsheet:
        break;
    }
    return ProductCode::Spreadsheet;
}

IKSelection *ApplicationObject::selection()
{
    return m_active ? m_active->selection() : nullptr;
}

HRESULT ApplicationObject::getActiveWindow(IUnknown **window)
{
    return m_active ? handOut(m_active->view()->unknown(), window) : E_FAIL;
}

HRESULT ApplicationObject::getPresentationWindow(IPresentationWindow **window)
{
    return m_active ? handOut(m_active->view(), window) : E_FAIL;
}

void ApplicationObject::attach()
{
    m_active = new DocumentObject(m_document, this, ++m_lastNumber);
    m_closed.reset();
}

void ApplicationObject::detach()
{
    if (!m_active)
        return;
    // m_active is still set while the filters are told, so one that asks for the active document
    // in its callback gets this object.
    m_active->close();
    m_closed = std::move(m_active);
}

} // namespace standin
