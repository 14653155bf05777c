#pragma once

#include "dizaver/klitethemesupports.h"

#include <QCheckBox>

/// A themed check box. It keeps 3 dp free on either side for its focus ring; negative contents margins take them back.
class KLiteCheckBox : public QCheckBox, public KLiteThemeSupports
{
    Q_OBJECT

public:
    explicit KLiteCheckBox(QWidget *parent = nullptr, SizeType sizeType = SizeType::Medium);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    SizeType m_sizeType;
};
