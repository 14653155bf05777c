/*
 * One object answers as shape, drawing object, chart, chart factory and chart model, so moving
 * between these faces mostly means returning the same pointer. It holds only an id beyond what
 * DocumentPart holds, and finds the shape in the document at each call.
 */
#pragma once

#include "standin/host/objectmodel/chartmodel.h"
#include "standin/host/objectmodel/documentpart.h"
#include "zmo/abstractshape.h"
#include "zmo/ikshape.h"
#include "zmo/zmochart.h"

namespace standin {

/// A shape with all its faces, those of its chart included. The drawing layer knows the chart as its only child.
class ShapeObject final : public DocumentPart<IKShape, IKDrawingObject, oldapi::ZmoChart>,
                          public drawing::AbstractShape,
                          private drawing::ChartFactory,
                          public ChartModel
{
public:
    ShapeObject(DocumentObject *owner, int id);

    // The result may be null, so callers test it before they read.
    const Shape *shape() const override { return document() ? document()->shape(m_id) : nullptr; }
    bool edit(const std::function<void(Shape &)> &change) override;

    // The id outlives the shape, hence the test: it is answered only while the shape can still be
    // found.
    HRESULT getId(int *id) override { return shape() ? answer(m_id, id) : E_FAIL; }
    HRESULT getType(ShapeType *type) override;
    HRESULT getChart(oldapi::ZmoChart **chart) override { return hasChart() ? handOut(this, chart) : E_FAIL; }
    drawing::AbstractShape *abstractShape() override { return this; }

    HRESULT getChartType(int *type) override;
    HRESULT getChartStyle(VARIANT *style) override;
    HRESULT putChartStyle(const VARIANT &style) override;
    HRESULT applyChartTemplate(BSTR path) override;
    chart::KCTChart *chartModel() override { return this; }

    // Uses the same test as childAt(): a count of 1 goes with a child at index 0, and a count of 0
    // with none.
    int getChildCount() const override { return hasChart() ? 1 : 0; }
    drawing::AbstractObject *childAt(int index) override { return index == 0 && hasChart() ? this : nullptr; }
    QString description() const override { return shape() ? shape()->description : QString(); }
    void setDescription(const QString &description) override;
    bool hasChart() const override;
    drawing::ChartFactory *chartFactory() override { return this; }

private:
    // Reached through chartFactory(). It checks the child and the document, then leaves the rest
    // to the overload with one argument.
    HRESULT getChart(drawing::AbstractObject *child, IKDocument *document, oldapi::ZmoChart **chart) override;

    int m_id;
};

} // namespace standin
