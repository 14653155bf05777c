#pragma once

#include "os/com.h"

class KxMainWindow;

namespace drawing {
class AbstractShape;
}
namespace oldapi {
class ZmoChart;
}

/// The chart core's service for the quick-help bars: the selected chart, and the preview in the document.
class IKTilboCoreQhAlgo
{
public:
    /// Fails unless one of the suite's own charts is selected alone in the window.
    virtual HRESULT selectedChart(oldapi::ZmoChart **chart, KxMainWindow *window) = 0;
    /// Valid for as long as the chart is held.
    virtual drawing::AbstractShape *chartShape(oldapi::ZmoChart *chart) = 0;
    /// False drops the preview that the window's document shows.
    virtual void setPreviewVisible(KxMainWindow *window, bool visible) = 0;

protected:
    ~IKTilboCoreQhAlgo() = default;
};
