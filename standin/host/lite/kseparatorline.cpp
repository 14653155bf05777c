/*
 * Draws a thin line in a theme colour, optionally inset at both ends. The inset is held in the
 * contents margins, which the size hint adds and the painting leaves out.
 */
#include "dizaver/kseparatorline.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kseparatorwidget.h"

#include <QPainter>

KSeparatorLine::KSeparatorLine(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent)
    , KLiteThemeSupports(this, "KSeparatorLine")
{
    // Fixed across the line and free to grow along it; transposed() swaps the two for a vertical
    // line.
    const QSizePolicy horizontal(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setSizePolicy(orientation == Qt::Horizontal ? horizontal : horizontal.transposed());
}

QSize KSeparatorLine::sizeHint() const
{
    return KLiteStyle::dpiScaledSize(1, 1).grownBy(contentsMargins());
}

void KSeparatorLine::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(contentsRect(), themeColor("color"));
}

KSeparatorWidget::KSeparatorWidget(Qt::Orientation direction, bool inset, QWidget *parent)
    : KSeparatorLine(parent, direction)
{
    const int margin = inset ? dp(10) : 0;
    // The margins lie at the ends of the line, so they shorten it without making it thinner.
    setContentsMargins(direction == Qt::Horizontal ? QMargins(margin, 0, margin, 0) : QMargins(0, margin, 0, margin));
}

#include "dizaver/moc_kseparatorline.cpp"
#include "hullkit/moc_kseparatorwidget.cpp"
