/*
 * Paints a button from token names instead of fixed colours. The setters store the names and ask
 * for a repaint; drawBackground() and drawText() then pass the option's state to colorFor() and
 * use the colour it returns. A colour that turns out invalid leaves that part undrawn.
 */
#include "widgets/controls/ktilbolitebutton.h"

#include "dizaver/klitestyle.h"
#include "services/host/theme.h"

#include <QPainter>

KTilboLiteButton::KTilboLiteButton(QWidget *parent)
    : KLiteButton(parent, SizeType::Medium)
    , m_textTokens{"texts-02", "texts-02", "texts-02"}
{
    // The cursor and font are set once here; drawText() later takes the font from the widget, not
    // from the option.
    setCursor(Qt::PointingHandCursor);
    QFont buttonFont = font();
    buttonFont.setFamily("microsoft yahei");
    buttonFont.setPixelSize(dp(12));
    setFont(buttonFont);
}

void KTilboLiteButton::setTextThemeColors(const QString &normal, const QString &hover, const QString &pressed)
{
    m_textTokens = {normal, hover, pressed};
    update();
}

void KTilboLiteButton::setBackgroundThemeColors(const QString &normal, const QString &hover, const QString &pressed)
{
    m_backgroundTokens = {normal, hover, pressed};
    update();
}

void KTilboLiteButton::setUnderlineMode(UnderlineMode mode)
{
    m_underlineMode = mode;
    update();
}

QColor KTilboLiteButton::colorFor(const StateTokens &tokens, QStyle::State state)
{
    if (state & QStyle::State_MouseOver)
        return commonPaletteColor(tokens.hover);
    return commonPaletteColor(state & QStyle::State_Sunken ? tokens.pressed : tokens.normal);
}

void KTilboLiteButton::drawBackground(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect)
{
    if (!painter || !option || !rect.isValid())
        return;
    const QColor color = colorFor(m_backgroundTokens, option->state);
    // An invalid colour means no fill, so whatever lies behind the button stays visible.
    if (!color.isValid())
        return;

    painter->save();
    // Smoothing is needed for round corners only; square ones keep hard edges without it.
    painter->setRenderHint(QPainter::Antialiasing, option->borderRadius > 0);
    painter->fillPath(KDrawHelper::getBoundPath(rect, option->borderRadius, option->roundedCorners), color);
    painter->restore();
}

void KTilboLiteButton::drawText(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect)
{
    if (!painter || !option || !rect.isValid() || option->text.isEmpty())
        return;
    const QColor color = colorFor(m_textTokens, option->state);
    if (!color.isValid())
        return;

    // The rectangle is copied because prepareTextArea() works on the area and alignment that the
    // text is then drawn with.
    QRect area = rect;
    Qt::Alignment alignment = Qt::AlignHCenter;
    prepareTextArea(option, area, alignment);

    painter->save();
    // The pen colours the underline as well as the text.
    painter->setPen(color);
    painter->setFont(font());
    painter->drawText(area, alignment, option->text);
    // The line follows the bottom edge of the text area over its full width, not the baseline or
    // the length of the text.
    if (m_underlineMode == UnderlineMode::WhileActive
        && (option->state & (QStyle::State_MouseOver | QStyle::State_Sunken)))
        painter->drawLine(area.bottomLeft(), area.bottomRight());
    painter->restore();
}

#include "moc_ktilbolitebutton.cpp"
