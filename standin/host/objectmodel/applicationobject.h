#pragma once

#include "plinth/zm_comptr.h"
#include "standin/host/objectmodel/documentobject.h"
#include "zmo/ikapplication.h"

namespace standin {

/// The root of the object model. It follows a Document, with a new DocumentObject for each content that is opened,
/// and is the application's core application for as long as it lives.
class ApplicationObject final : public ComObject<IKApplication, IPresentationApplication>, private IKDocuments
{
public:
    explicit ApplicationObject(Document *document);
    ~ApplicationObject() override;

    // The session owns it.
    unsigned AddRef() override { return 1; }
    unsigned Release() override { return 1; }

    ProductCode productCode() const override;
    int state() const override { return m_active && !m_active->isReadOnly() ? 0 : 1; }
    IKDocuments *documents() override { return this; }
    IKDocument *activeDocument() override { return m_active.get(); }
    IKCoreObject *activeCoreObject() override { return m_active.get(); }
    IKSelection *selection() override;
    HRESULT getActiveWindow(IUnknown **window) override;
    HRESULT getPresentationWindow(IPresentationWindow **window) override;

private:
    bool offers(const IID &id) const override { return isFaceOfApp(id, m_document->app()); }
    int count() const override { return m_active ? 1 : 0; }
    IKDocument *item(int index) const override { return index == 0 ? m_active.get() : nullptr; }

    void attach();
    void detach();

    Document *m_document;
    plinth::zm_comptr<DocumentObject> m_active;
    /// Kept until the next one exists, so that a new document never has the address of the one before it.
    plinth::zm_comptr<DocumentObject> m_closed;
    unsigned m_lastNumber = 0;
    QObject m_connections;
};

} // namespace standin
