#pragma once

#include "os/com.h"

#include <QString>

/// UTF-16 text that knows its length. Null is the empty text.
using BSTR = char16_t *;

/// Null when there is no memory.
BSTR SysAllocString(QStringView text);
void SysFreeString(BSTR text);
unsigned SysStringLen(const char16_t *text);

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

using VARTYPE = std::uint16_t;
inline constexpr VARTYPE VT_EMPTY = 0, VT_NULL = 1, VT_I2 = 2, VT_I4 = 3, VT_R4 = 4, VT_R8 = 5, VT_DATE = 7,
                         VT_BSTR = 8, VT_DISPATCH = 9, VT_ERROR = 10, VT_BOOL = 11, VT_VARIANT = 12, VT_UNKNOWN = 13,
                         VT_I1 = 16, VT_UI1 = 17, VT_UI2 = 18, VT_UI4 = 19, VT_I8 = 20, VT_UI8 = 21, VT_INT = 22,
                         VT_UINT = 23, VT_PTR = 26, VT_LPSTR = 30, VT_LPWSTR = 31;
inline constexpr VARTYPE VT_TYPEMASK = 0xFFF;
inline constexpr VARTYPE VT_BYREF = 0x4000;

/// A tagged value. It owns a VT_BSTR text and a VT_UNKNOWN or VT_DISPATCH reference until VariantClear().
struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    union {
        std::int64_t llVal = 0;
        std::uint8_t bVal;
        std::int16_t iVal;
        std::int32_t lVal;
        float fltVal;
        double dblVal;
        BSTR bstrVal;
        IUnknown *punkVal;
        VARIANT *pvarVal;
        void *byref;
    };
};

HRESULT VariantClear(VARIANT *value);
HRESULT VariantCopy(VARIANT *target, const VARIANT *source);

namespace os {

inline QString toQString(const char16_t *bstr)
{
    return QString(reinterpret_cast<const QChar *>(bstr), static_cast<int>(SysStringLen(bstr)));
}

/// Owns a BSTR for the length of a scope.
class ScopedBstr
{
public:
    ScopedBstr() = default;
    explicit ScopedBstr(QStringView text)
        : m_text(SysAllocString(text))
    {}
    ~ScopedBstr() { SysFreeString(m_text); }
    Q_DISABLE_COPY_MOVE(ScopedBstr)

    BSTR get() const { return m_text; }
    /// For a call that hands out a text; to be used once.
    BSTR *put() { return &m_text; }
    QString toString() const { return toQString(m_text); }

private:
    BSTR m_text = nullptr;
};

/// A VARIANT that clears itself and can be copied.
struct ScopedVariant : VARIANT
{
    ScopedVariant() = default;
    explicit ScopedVariant(std::int32_t value)
    {
        vt = VT_I4;
        lVal = value;
    }
    explicit ScopedVariant(std::int64_t value)
    {
        vt = VT_I8;
        llVal = value;
    }
    ScopedVariant(const ScopedVariant &other)
        : ScopedVariant()
    {
        VariantCopy(this, &other);
    }
    ScopedVariant &operator=(const ScopedVariant &other)
    {
        if (this != &other)
            VariantCopy(this, &other);
        return *this;
    }
    ~ScopedVariant() { VariantClear(this); }
};

} // namespace os
