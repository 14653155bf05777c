/*
 * Asks the current page alone for both sizes, so larger hidden pages do not count; without a page
 * both are 0 by 0.
 */
#include "widgets/controls/ktilbostackedlayout.h"

#include "widgets/controls/layouthelpers.h"

#include <QWidget>

KTilboStackedLayout::KTilboStackedLayout(QWidget *parent)
    : QStackedLayout(parent)
{}

QSize KTilboStackedLayout::sizeHint() const
{
    return currentWidget() ? currentWidget()->sizeHint() : QSize(0, 0);
}

QSize KTilboStackedLayout::minimumSize() const
{
    return currentWidget() ? smartMinimumSize(currentWidget()) : QSize(0, 0);
}
