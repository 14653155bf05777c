#pragma once

#include "services/batch/kchartresinfo.h"

class IKDocument;
class IShapeEnumNotify;

struct KChartEnumParam
{
    KChartResInfo info;
    qint64 total = 0;
    bool all = false;
    IKDocument *document = nullptr;
};

/// Observes batches. After each onEnumStart() comes either onEnumFinished() or onEnumStopped().
class IEnumEventDelegate
{
public:
    virtual ~IEnumEventDelegate() = default;

    virtual void onEnumStart(const KChartEnumParam &param, IShapeEnumNotify *owner) = 0;
    /// Also after a failed step, and while the owner is being destroyed.
    virtual void onEnumFinished() = 0;
    virtual void onEnumStopped() = 0;
    /// A batch was refused; one that is running goes on.
    virtual void onEnumStartFailed(IShapeEnumNotify *owner) = 0;
};
