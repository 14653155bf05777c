/*
 * Replaces QLabel's text painting with a single centred draw in a palette colour, looked up by
 * name at each paint. Both constructors end in the one that sets the font size.
 */
#include "widgets/controls/ktilbolitelabel.h"

#include "dizaver/klitestyle.h"
#include "hullkit/kdrawhelpfunc.h"
#include "services/host/theme.h"

#include <QPainter>

static constexpr int defaultPixelSize = 12;

KTilboLiteLabel::KTilboLiteLabel(QWidget *parent)
    : KTilboLiteLabel({}, {}, defaultPixelSize, parent)
{}

KTilboLiteLabel::KTilboLiteLabel(const QString &text, const QString &colorName, int pixelSize, QWidget *parent)
    : QLabel(text, parent)
    , m_colorName(colorName)
{
    // The size is scaled here because setFontPixelSize() takes it as it is.
    setFontPixelSize(dp(pixelSize));
}

void KTilboLiteLabel::setFontPixelSize(int pixels)
{
    QFont sized = font();
    sized.setPixelSize(pixels);
    setFont(sized);
}

void KTilboLiteLabel::setTextColor(const QString &themeColorName)
{
    m_colorName = themeColorName;
    update();
}

void KTilboLiteLabel::paintEvent(QPaintEvent *event)
{
    // Without text QLabel paints as usual, so a label that holds a picture still shows it.
    if (text().isEmpty())
        return QLabel::paintEvent(event);

    QPainter painter(this);
    KDrawHelpFunc::drawColorText(&painter, text(), commonPaletteColor(m_colorName, Qt::black), rect(), Qt::AlignCenter,
                                 font());
}
