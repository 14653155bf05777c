#pragma once

#include "dizaver/kseparatorline.h"

/// The line between two sections of a popup; an inset one stops short of the popup's edges.
class KSeparatorWidget : public KSeparatorLine
{
    Q_OBJECT

public:
    KSeparatorWidget(Qt::Orientation direction, bool inset, QWidget *parent = nullptr);
};
