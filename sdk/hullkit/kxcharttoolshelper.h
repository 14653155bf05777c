#pragma once

#include "os/com.h"

class IKApplication;
class IKShapeRange;

namespace chart {
class KCTChart;
}
namespace oldapi {
class ZmoChart;
}

/// What the host's chart commands ask about the selection.
class KxChartToolsHelper
{
public:
    /// Fails when no shape is selected.
    static HRESULT getSelectedShapeRange(IKApplication *application, IKShapeRange **range);
    /// Null unless one of the suite's own charts is selected alone.
    static chart::KCTChart *getSelectedChart(IKApplication *application);
    /// Whether the chart is kept in an older file format, which cannot hold online styles.
    static bool isCompatible(const chart::KCTChart *chart);
};

/// The chart that is selected alone.
HRESULT GetChart(IKApplication *application, oldapi::ZmoChart **chart);

/// Whether the active document is protected against changes.
bool IsSecurityDocReadOnly(IKApplication *application);
