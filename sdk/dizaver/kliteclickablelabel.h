#pragma once

#include "dizaver/klitelabel.h"

/// A link. Emits labelClicked() when the left button is pressed and released on it.
class KLiteClickableLabel : public KLiteLabel
{
    Q_OBJECT

public:
    enum class UnderlineMode { Never = 0, Always = 1, OnHover = 2 };

    explicit KLiteClickableLabel(QWidget *parent = nullptr);
    explicit KLiteClickableLabel(const QString &text, QWidget *parent = nullptr);

    void setUnderlineMode(UnderlineMode mode);

signals:
    void labelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    UnderlineMode m_underlineMode = UnderlineMode::Never;
    bool m_pressed = false;
};
