/*
 * Implements the string and variant calls on the C heap. A BSTR points past its stored length, so
 * it must be released with SysFreeString() and not with free(). A VARIANT owns its string, or one
 * reference to its object.
 */
#include "os/variant.h"

#include <cstdlib>
#include <cstring>

namespace {

/// The length stands just before the first character.
using Length = std::uint32_t;

bool holdsReference(const VARIANT &value)
{
    return (value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH) && value.punkVal;
}

} // namespace

BSTR SysAllocString(QStringView text)
{
    const auto length = static_cast<Length>(text.size());
    // The extra character stays zero from calloc and ends the text: 3 characters take 4 + 4 * 2 =
    // 12 bytes.
    auto *block = static_cast<Length *>(std::calloc(1, sizeof(Length) + (length + 1) * sizeof(char16_t)));
    if (!block)
        return nullptr;
    *block = length;
    if (length > 0)
        std::memcpy(block + 1, text.utf16(), length * sizeof(char16_t));
    return reinterpret_cast<BSTR>(block + 1);
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(reinterpret_cast<Length *>(text) - 1);
}

unsigned SysStringLen(const char16_t *text)
{
    return text ? reinterpret_cast<const Length *>(text)[-1] : 0;
}

HRESULT VariantClear(VARIANT *value)
{
    if (!value)
        return E_INVALIDARG;
    if (value->vt == VT_BSTR)
        SysFreeString(value->bstrVal);
    else if (holdsReference(*value))
        value->punkVal->Release();
    *value = VARIANT();
    return S_OK;
}

HRESULT VariantCopy(VARIANT *target, const VARIANT *source)
{
    // The target is cleared before the source is read, so the two must be different variants.
    if (!source || FAILED(VariantClear(target)))
        return E_INVALIDARG;
    *target = *source;
    if (holdsReference(*source))
        target->punkVal->AddRef();
    if (source->vt != VT_BSTR)
        return S_OK;
    // Replaces the pointer shared by the assignment with a copy, so that each variant frees its
    // own string.
    target->bstrVal = SysAllocString(os::toQString(source->bstrVal));
    return target->bstrVal ? S_OK : E_OUTOFMEMORY;
}
