#pragma once

#include "dizaver/klitethemesupports.h"

#include <QLabel>

/// Plain text, never markup, in the colour of its theme class. A line that does not fit is elided.
class KLiteLabel : public QLabel, public KLiteThemeSupports
{
    Q_OBJECT

public:
    explicit KLiteLabel(QWidget *parent = nullptr);
    explicit KLiteLabel(const QString &text, QWidget *parent = nullptr);

    void setBold(bool bold);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawLabel(QStyle::State state, bool underlined);
};
