#include "shell/styles/variantequals.h"

#include <QtGlobal>

namespace {

bool datesEqual(double a, double b)
{
    if (qFuzzyIsNull(a) || qFuzzyIsNull(b))
        return qFuzzyIsNull(a) && qFuzzyIsNull(b);
    return qFuzzyCompare(a, b);
}

} // namespace

bool variantEquals(const VARIANT &a, const VARIANT &b)
{
    if (&a == &b)
        return true;
    if (a.vt != b.vt)
        return false;

    switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_I1:
    case VT_UI1:
        return a.bVal == b.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return a.iVal == b.iVal;
    case VT_I4:
    case VT_UI4:
    case VT_ERROR:
        return a.lVal == b.lVal;
    case VT_I8:
    case VT_UI8:
        return a.llVal == b.llVal;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return a.punkVal == b.punkVal;
    case VT_PTR:
        return a.byref == b.byref;
    case VT_R4:
        return a.fltVal == b.fltVal;
    case VT_R8:
        return a.dblVal == b.dblVal;
    case VT_DATE:
        return datesEqual(a.dblVal, b.dblVal);
    case VT_BSTR:
        return os::toQString(a.bstrVal) == os::toQString(b.bstrVal);
    default:
        return false;
    }
}
