/*
 * Holds two layout helpers: one empties a layout, the other works out a widget's least size, each
 * direction by itself.
 */
#include "widgets/controls/layouthelpers.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

void clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    // Taking an item moves the rest up, so index 0 serves until null ends the loop. Spacers have
    // no widget, and deleting null does nothing.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// An explicit minimum beats policy and maximum. Otherwise, with a hint of 80 and a minimum hint of
// 50, a shrinkable widget gets 50 and a fixed one 80, or 60 if that is its maximum. A hint of -1
// becomes 0.
static int leastLength(QSizePolicy::Policy policy, int hint, int minimumHint, int minimum, int maximum)
{
    if (minimum > 0)
        return minimum;
    if (policy == QSizePolicy::Ignored)
        return 0;
    const bool shrinks = int(policy) & QSizePolicy::ShrinkFlag;
    return std::clamp(shrinks ? minimumHint : std::max(hint, minimumHint), 0, maximum);
}

QSize smartMinimumSize(const QWidget *widget)
{
    const QSizePolicy policy = widget->sizePolicy();
    const QSize hint = widget->sizeHint();
    const QSize minimumHint = widget->minimumSizeHint();
    return {leastLength(policy.horizontalPolicy(), hint.width(), minimumHint.width(), widget->minimumWidth(),
                        widget->maximumWidth()),
            leastLength(policy.verticalPolicy(), hint.height(), minimumHint.height(), widget->minimumHeight(),
                        widget->maximumHeight())};
}
