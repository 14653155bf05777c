#pragma once

#include "os/com.h"

#include <QString>

class IKDocument;

namespace oldapi {
class ZmoChart;
}

namespace drawing {

/// A node of the drawing layer.
class AbstractObject
{
public:
    virtual int getChildCount() const = 0;
    virtual AbstractObject *childAt(int index) = 0;

protected:
    ~AbstractObject() = default;
};

/// Finds the object model's chart for the first child of a chart shape.
class ChartFactory
{
public:
    virtual HRESULT getChart(AbstractObject *child, IKDocument *document, oldapi::ZmoChart **chart) = 0;

protected:
    ~ChartFactory() = default;
};

/// A shape as the drawing layer sees it.
class AbstractShape : public AbstractObject
{
public:
    /// The alternative text.
    virtual QString description() const = 0;
    virtual void setDescription(const QString &description) = 0;
    virtual bool hasChart() const = 0;
    /// The shape's own factory, or else that of its container.
    virtual ChartFactory *chartFactory() = 0;

protected:
    ~AbstractShape() = default;
};

} // namespace drawing
