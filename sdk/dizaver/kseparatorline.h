#pragma once

#include "dizaver/klitethemesupports.h"

#include <QWidget>

/// A hairline in the colour of its theme class.
class KSeparatorLine : public QWidget, public KLiteThemeSupports
{
    Q_OBJECT

public:
    explicit KSeparatorLine(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
