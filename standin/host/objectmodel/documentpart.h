#pragma once

#include "standin/host/objectmodel/documentobject.h"

namespace standin {

/// An object that a DocumentObject owns. A reference to it is one to its owner, so it may be held after the document
/// was closed; its calls then fail.
template<typename... Faces>
class DocumentPart : public ComObject<Faces...>
{
public:
    explicit DocumentPart(DocumentObject *owner)
        : m_owner(owner)
    {}

    unsigned AddRef() override { return m_owner->AddRef(); }
    unsigned Release() override { return m_owner->Release(); }

protected:
    DocumentObject *owner() const { return m_owner; }
    /// Null once the document is closed.
    Document *document() const { return m_owner->document(); }
    bool offers(const IID &id) const override { return isFaceOfApp(id, m_owner->app()); }

private:
    DocumentObject *m_owner;
};

} // namespace standin
