/*
 * Fixes the look at construction: link colours go into the text's own style block, size and plain
 * colour into the style sheet.
 */
#include "widgets/controls/ktilbolinkedlabel.h"

#include "dizaver/klitestyle.h"

static constexpr char textColor[] = "#8b97af";
static constexpr char linkStyle[] =
    "a:link { text-decoration: none; color: #417ff9; } a:hover { color: #699ef4; } a:active { color: #3684e4; }";

KTilboLinkedLabel::KTilboLinkedLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    // Calling arg() on a text without a place marker would make Qt print a warning.
    setText(text.contains("%1") ? text.arg(linkStyle) : text);
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QString("font-size: %1px; color: %2;").arg(qRound(KLiteStyle::dpiScaled(12))).arg(textColor));
}
