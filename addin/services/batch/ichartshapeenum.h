#pragma once

#include "os/com.h"

#include <QtGlobal>

#include <memory>

class IKDocument;

namespace oldapi {
class ZmoChart;
}

/// Receives the charts of an enumeration.
class IChartShapeAccept
{
public:
    /// The chart is valid during the call only.
    virtual void accept(oldapi::ZmoChart *chart, qint64 total) = 0;

protected:
    ~IChartShapeAccept() = default;
};

/// Walks the charts of a document that are of the current chart's type, a few at a time, the current chart first.
class IChartShapeEnum
{
public:
    virtual ~IChartShapeEnum() = default;

    virtual void setAccept(IChartShapeAccept *receiver) = 0;
    virtual void clearAccept() = 0;
    /// Hands the next charts to the receiver. False at the end, and after a failure.
    virtual bool step() = 0;
    virtual qint64 totalCount() const = 0;
};

/// An enumerator of the current sheet or slide, or with all of the whole document.
/// E_NOTIMPL for a document of an unknown app; E_FAIL without a current chart or a usable document.
HRESULT createChartShapeEnum(IKDocument *document, bool all, std::unique_ptr<IChartShapeEnum> *enumerator);

/// Whether a batch may be offered for the current chart.
bool isCurrentChartNotCombo();
