#pragma once

#include "companions/iktilboresfunction.h"

namespace standin {

/// The mode is on while several cells are selected and all of them are empty.
class FillSeries final : public IKTilboResFunction
{
public:
    int state() override;
    int onChartTypeChanged(QObject *dialog) override;
    HRESULT apply(QObject *dialog, int style) override;
};

} // namespace standin
