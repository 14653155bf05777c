/*
 * Paints one radio button by taking over the order of the drawing steps and the choice of icon
 * mode. draw() has the base class work out the rectangles, moves the arrow and then calls the
 * steps one by one.
 */
#include "widgets/controls/kxliteradioitem.h"

#include "dizaver/marglet.h"

KxLiteRadioItem::KxLiteRadioItem(const QVariant &data, QWidget *parent)
    : KLiteButton(parent, SizeType::Medium)
    , m_data(data)
{
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignLeft);
    setAutoRotateArrow(false);
    setTextAutoElide(true);
    // The group relies on this: setCurrentIndex() refuses items that are not checkable.
    setCheckable(true);
    setIconPosition(IconPosition::BeforeText);
}

void KxLiteRadioItem::draw(const KStyleOptionLiteButton *option, QPainter *painter)
{
    if (!painter || !option)
        return;

    QRect icon, text, arrow, background;
    getRect(option, icon, text, arrow, background);
    // The arrow goes to the right margin wherever the text ends: a background ending at 99 with a
    // margin of 8 puts its right edge at 91.
    arrow.moveRight(background.right() - option->margins.right());
    // The background comes first, as it would cover what is drawn before it.
    drawBackground(painter, option, background);
    drawText(painter, option, text);
    drawArrow(painter, option, arrow);
    drawIcon(painter, option, icon);
}

// The order ranks the states: disabled wins over selected, and selected over hovered.
static QIcon::Mode iconMode(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QIcon::Disabled;
    if (state & QStyle::State_Selected)
        return QIcon::Selected;
    return state & QStyle::State_MouseOver ? QIcon::Active : QIcon::Normal;
}

void KxLiteRadioItem::drawIcon(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect)
{
    if (!painter || !option || !rect.isValid() || option->icon.isNull())
        return;
    option->icon.paint(painter, marglet::calcCenterRect(rect, option->iconSize), Qt::AlignCenter,
                       iconMode(option->state), QIcon::Off);
}

#include "moc_kxliteradioitem.cpp"
