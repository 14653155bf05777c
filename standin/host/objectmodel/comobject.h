#pragma once

#include "os/com.h"

#include <tuple>

namespace standin {

/// Answers queries for the faces of an object. The count of references is left to the subclass.
template<typename... Faces>
class ComObject : public Faces...
{
public:
    HRESULT QueryInterface(const IID &id, void **face) override
    {
        *face = nullptr;
        if (id == IUnknown::iid)
            *face = unknown();
        else if (offers(id))
            ((id == Faces::iid && (*face = static_cast<Faces *>(this))) || ...);
        if (!*face)
            return E_NOINTERFACE;
        unknown()->AddRef();
        return S_OK;
    }

    IUnknown *unknown() { return static_cast<std::tuple_element_t<0, std::tuple<Faces...>> *>(this); }

protected:
    /// Lets an object hold back the faces of the other apps.
    virtual bool offers(const IID &) const { return true; }
};

/// Deletes itself when its last reference is released.
template<typename... Faces>
class CountedObject : public ComObject<Faces...>
{
public:
    unsigned AddRef() override { return ++m_references; }
    unsigned Release() override
    {
        if (--m_references > 0)
            return m_references;
        delete this;
        return 0;
    }

private:
    unsigned m_references = 0;
};

/// Writes an object to an out parameter, with a reference.
template<typename Object, typename Face>
HRESULT handOut(Object *object, Face **out)
{
    if (!object)
        return E_FAIL;
    *out = object;
    (*out)->AddRef();
    return S_OK;
}

/// Writes a value to an out parameter.
template<typename Value>
HRESULT answer(const std::type_identity_t<Value> &value, Value *out)
{
    *out = value;
    return S_OK;
}

} // namespace standin
