#pragma once

#include "dizaver/klitestyle.h"

class QStyle;
class QStyleOption;
class QWidget;

/// The metrics of the suite's own style. It scales as the lite widgets do.
class VORUStyle : public KLiteStyle
{
public:
    enum MarginsMetric { PopupContentMargins = 0xC00000F };

    static QMargins marginsMetric(const QStyle *style, MarginsMetric metric, const QStyleOption *option = nullptr,
                                  const QWidget *widget = nullptr);
};
