#pragma once

#include "os/variant.h"

namespace chart {
class KCTChart;
}

namespace oldapi {

/// One of the suite's own charts in a document. The same chart is always the same object.
class ZmoChart : public IUnknown
{
public:
    static constexpr IID iid{0x5d1c7a10, 0x3b52, 0x4e0c, 0x9a, 0x41, 0x6e, 0x20, 0x7b, 0x11, 0xc4, 0x07};

    virtual HRESULT getChartType(int *type) = 0;
    /// The number of the built-in style, as VT_I4.
    virtual HRESULT getChartStyle(VARIANT *style) = 0;
    /// Writes the number and leaves the look as it is.
    virtual HRESULT putChartStyle(const VARIANT &style) = 0;
    /// Gives the chart the look of a template file; fails, and changes nothing, for a damaged one.
    virtual HRESULT applyChartTemplate(BSTR path) = 0;
    /// Valid for as long as the chart is held.
    virtual chart::KCTChart *chartModel() = 0;
};

} // namespace oldapi
