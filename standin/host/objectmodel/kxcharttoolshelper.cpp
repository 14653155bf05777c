/*
 * Finds the chart in the current selection and answers two questions about the document's mode.
 * The way leads from the application's selection to a shape range, to the single shape in it and
 * to that shape's chart, and a step that fails ends it with E_FAIL or null.
 */
#include "hullkit/kxcharttoolshelper.h"

#include "plinth/zm_comptr.h"
#include "standin/host/document/document.h"
#include "zmo/ikapplication.h"
#include "zmo/ikdocument.h"
#include "zmo/ikselection.h"
#include "zmo/ikshape.h"
#include "zmo/zmochart.h"

using plinth::zm_comptr;

HRESULT KxChartToolsHelper::getSelectedShapeRange(IKApplication *application, IKShapeRange **range)
{
    auto shapes = plinth::query<IKShapeRange>(application ? application->selection() : nullptr);
    int count = 0;
    // An empty range counts as a failure, so on success the caller has at least one shape.
    if (!shapes || FAILED(shapes->getCount(&count)) || count == 0)
        return E_FAIL;
    *range = shapes.detach();
    return S_OK;
}

chart::KCTChart *KxChartToolsHelper::getSelectedChart(IKApplication *application)
{
    zm_comptr<oldapi::ZmoChart> chart;
    return SUCCEEDED(GetChart(application, chart.put())) ? chart->chartModel() : nullptr;
}

bool KxChartToolsHelper::isCompatible(const chart::KCTChart *chart)
{
    // The mode is that of the active document; the chart is only checked for null.
    const standin::Document *document = standin::Document::active();
    return chart && document && document->mode().compatibility;
}

HRESULT GetChart(IKApplication *application, oldapi::ZmoChart **chart)
{
    zm_comptr<IKShapeRange> range;
    zm_comptr<IKShape> shape;
    int count = 0;
    // Two selected shapes fail here, even if just one of them has a chart.
    if (FAILED(KxChartToolsHelper::getSelectedShapeRange(application, range.put())) || FAILED(range->getCount(&count))
        || count != 1 || FAILED(range->getItem(0, shape.put())))
        return E_FAIL;
    return shape->getChart(chart);
}

bool IsSecurityDocReadOnly(IKApplication *application)
{
    const IKDocument *document = application ? application->activeDocument() : nullptr;
    return document && document->isReadOnly();
}
