#pragma once

#include <QUuid>

#include <cstdint>

/// The result of an object-model call; negative means failure.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

using IID = QUuid;

/// The root of the object model's interfaces. Each of them names itself in a static member `iid`.
class IUnknown
{
public:
    static constexpr IID iid{0x1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    /// Hands out another face of the object, with a reference that the caller releases.
    virtual HRESULT QueryInterface(const IID &id, void **face) = 0;
    virtual unsigned AddRef() = 0;
    virtual unsigned Release() = 0;

protected:
    virtual ~IUnknown() = default;
};
