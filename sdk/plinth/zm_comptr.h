#pragma once

#include "os/com.h"

#include <utility>

namespace plinth {

/// A counted reference to an object of the object model.
template<typename T>
class zm_comptr
{
public:
    zm_comptr() = default;
    /// Takes a reference of its own.
    zm_comptr(T *object)
        : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    zm_comptr(const zm_comptr &other)
        : zm_comptr(other.m_object)
    {}
    zm_comptr(zm_comptr &&other) noexcept
        : m_object(other.detach())
    {}
    zm_comptr &operator=(zm_comptr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~zm_comptr() { reset(); }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    explicit operator bool() const { return m_object; }

    /// For a call that hands out a reference.
    T **put()
    {
        reset();
        return &m_object;
    }

    /// Gives the reference to the caller.
    T *detach() { return std::exchange(m_object, nullptr); }

    void reset()
    {
        if (T *object = detach())
            object->Release();
    }

private:
    T *m_object = nullptr;
};

/// The object's face T; null when there is no object or it has no such face.
template<typename T, typename Object>
zm_comptr<T> query(Object *object)
{
    zm_comptr<T> result;
    void *face = nullptr;
    if (object && SUCCEEDED(object->QueryInterface(T::iid, &face)))
        *result.put() = static_cast<T *>(face);
    return result;
}

template<typename T, typename Object>
zm_comptr<T> query(const zm_comptr<Object> &object)
{
    return query<T>(object.get());
}

} // namespace plinth
