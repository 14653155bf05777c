#pragma once

#include "dizaver/klitebutton.h"

#include <QVariant>

/// One choice of a KxLiteRadioGroup, with the value that it stands for.
class KxLiteRadioItem : public KLiteButton
{
    Q_OBJECT

public:
    KxLiteRadioItem(const QVariant &data, QWidget *parent);

    QVariant data() const { return m_data; }

protected:
    void draw(const KStyleOptionLiteButton *option, QPainter *painter) override;
    void drawIcon(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect) override;

private:
    QVariant m_data;
};
