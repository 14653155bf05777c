#pragma once

#include "dizaver/klitethemesupports.h"

#include <QWidget>

/// A container that paints the background and border of its theme class; without one it is transparent.
class KLiteWidget : public QWidget, public KLiteThemeSupports
{
    Q_OBJECT

public:
    explicit KLiteWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
