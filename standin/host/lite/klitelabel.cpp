/*
 * Shows plain text in a theme colour and paints it itself, so that a line too wide for an
 * unwrapped label ends in an ellipsis. Text that is not empty goes through drawLabel, which a
 * subclass can call with its own state and underline. There each line is elided separately, then
 * all are joined again for one drawText call.
 */
#include "dizaver/klitelabel.h"

#include <QPainter>

#include <algorithm>

KLiteLabel::KLiteLabel(QWidget *parent)
    : KLiteLabel(QString(), parent)
{}

KLiteLabel::KLiteLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , KLiteThemeSupports(this, "KLiteLabel")
{
    // Markup characters appear literally instead of being detected as rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void KLiteLabel::setBold(bool bold)
{
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

QSize KLiteLabel::minimumSizeHint() const
{
    constexpr int leastCharacters = 4;
    QSize size = QLabel::minimumSizeHint();
    // Lets a layout squeeze an unwrapped label to about four characters, as drawLabel elides the
    // rest; a shorter text keeps its own smaller minimum.
    if (!wordWrap())
        size.setWidth(std::min(size.width(), leastCharacters * fontMetrics().averageCharWidth()));
    return size;
}

void KLiteLabel::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty())
        QLabel::paintEvent(event);
    else
        drawLabel(isEnabled() ? QStyle::State_Enabled : QStyle::State_None, false);
}

void KLiteLabel::drawLabel(QStyle::State state, bool underlined)
{
    const QRect area = contentsRect();
    QStringList lines = text().split('\n');
    for (QString &line : lines) {
        // Eliding measures more finely than the size hint does, and would shorten a line that only just fits.
        if (!wordWrap() && fontMetrics().horizontalAdvance(line) > area.width())
            line = fontMetrics().elidedText(line, Qt::ElideRight, area.width());
    }

    QPainter painter(this);
    // The text reads in its own direction, whichever side it is aligned to.
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    QFont lineFont = font();
    lineFont.setUnderline(underlined);
    painter.setFont(lineFont);
    painter.setPen(themeColor("color", state));
    // Resolves the alignment by the widget's direction, because the painter's direction follows
    // the text.
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    painter.drawText(area, flags | (wordWrap() ? Qt::TextWordWrap : 0), lines.join('\n'));
}

#include "dizaver/moc_klitelabel.cpp"
