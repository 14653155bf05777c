/*
 * Reads and changes one shape, and its chart, by the shape's id. Reads look the shape up afresh,
 * while changes travel as a function through edit() to the document, which applies them. The style
 * and template calls need a chart of kind Normal; getChartType() takes any chart.
 */
#include "standin/host/objectmodel/shapeobject.h"

#include "standin/charts/charttemplate.h"

namespace standin {

ShapeObject::ShapeObject(DocumentObject *owner, int id)
    : DocumentPart(owner)
    , m_id(id)
{}

bool ShapeObject::edit(const std::function<void(Shape &)> &change)
{
    return document() && document()->editShape(m_id, change);
}

HRESULT ShapeObject::getType(ShapeType *type)
{
    const Shape *own = shape();
    if (!own)
        return E_FAIL;
    // No chart gives TextBox, a Normal chart gives Chart, and a chart of another kind gives
    // WebObject.
    if (!own->chart)
        return answer(ShapeType::TextBox, type);
    return answer(own->isChart(charts::Kind::Normal) ? ShapeType::Chart : ShapeType::WebObject, type);
}

HRESULT ShapeObject::getChartType(int *type)
{
    const Shape *own = shape();
    return own && own->chart ? answer(own->chart->type, type) : E_FAIL;
}

HRESULT ShapeObject::getChartStyle(VARIANT *style)
{
    if (!hasChart())
        return E_FAIL;
    const os::ScopedVariant number(shape()->chart->style);
    // VariantCopy() clears the target first, so the caller must pass an initialised VARIANT.
    return VariantCopy(style, &number);
}

HRESULT ShapeObject::putChartStyle(const VARIANT &style)
{
    if (style.vt != VT_I4)
        return E_INVALIDARG;
    const auto write = [&](Shape &shape) {
        shape.chart->style = style.lVal;
        shape.styleMarker = 1;
    };
    // hasChart() has to come first, because write dereferences the chart.
    return hasChart() && edit(write) ? S_OK : E_FAIL;
}

HRESULT ShapeObject::applyChartTemplate(BSTR path)
{
    auto style = charts::ChartTemplate::load(os::toQString(path));
    if (!style || style->kind != charts::Kind::Normal || !hasChart())
        return E_FAIL;
    // The chart keeps its present type: it replaces the template's own before applyTo() runs.
    style->type = shape()->chart->type;
    return edit([&](Shape &shape) { style->applyTo(*shape.chart); }) ? S_OK : E_FAIL;
}

void ShapeObject::setDescription(const QString &description)
{
    edit([&](Shape &shape) { shape.description = description; });
}

bool ShapeObject::hasChart() const
{
    const Shape *own = shape();
    return own && own->isChart(charts::Kind::Normal);
}

HRESULT ShapeObject::getChart(drawing::AbstractObject *child, IKDocument *document, oldapi::ZmoChart **chart)
{
    // The shape is its own chart child, so only this object together with its own document is
    // accepted.
    return child == this && document == owner() ? getChart(chart) : E_INVALIDARG;
}

} // namespace standin
