/*
 * Paints a slide or a text document as one sheet of paper and works out how far it shrinks. zoom()
 * depends on the viewport and the kind of document, and the fonts follow it. Colours on the paper
 * come from the document's theme, while its surroundings use the skin's tokens.
 */
#include "standin/app/canvas/paperview.h"

#include "standin/host/document/document.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QPainter>

#include <algorithm>

namespace standin {
namespace {

constexpr int Padding = 28;
constexpr int MinTextPageHeight = 1123;
constexpr qreal MinZoom = 0.25;
constexpr QRect SlideHeading(40, 32, 880, 64);
constexpr QRect TextHeading(TextPageMargin, TextPageMargin - 8, TextPageWidth - 2 * TextPageMargin, 48);

// Places among the theme's colours.
enum ThemeColor { Ink = 0, Paper = 1, SoftInk = 2 };

} // namespace

PaperView::PaperView(Document *document, QWidget *parent)
    : DocumentView(document, parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (isSlide())
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A text page grows with its shapes: once their extent plus the margin passes MinTextPageHeight,
// that sum is the height. A slide keeps its size.
QSize PaperView::pageSize() const
{
    if (isSlide())
        return SlideSize;
    return {TextPageWidth, std::max(MinTextPageHeight, shapesExtent().height() + TextPageMargin)};
}

int PaperView::pagePadding() const
{
    return Padding;
}

// Padding is taken off both sides, so a viewport 856 wide leaves 800. A slide is fitted by width
// and height, a text page by width alone, as it can scroll down. The result stays between 0.25 and
// 1, even for a viewport smaller than the padding.
qreal PaperView::zoom() const
{
    const QSizeF room = viewport()->size() - QSize(2, 2) * Padding;
    const qreal fitting = isSlide() ? std::min(room.width() / SlideSize.width(), room.height() / SlideSize.height())
                                    : room.width() / TextPageWidth;
    return std::clamp(fitting, MinZoom, 1.0);
}

void PaperView::paintPage(QPainter &painter)
{
    const Theme &theme = document()->theme();
    painter.fillRect(viewport()->rect(), tokenColor("qn-color-background-base"));
    drawPanel(&painter, mapFromPage({{}, pageSize()}), 2, theme.colors[Paper], tokenColor("qn-color-line-regular"));

    QFont font = zoomedFont(theme.headingFont, isSlide() ? 32 : 26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(theme.colors[Ink]);
    painter.drawText(mapFromPage(isSlide() ? SlideHeading : TextHeading), Qt::AlignLeft | Qt::AlignVCenter,
                     document()->currentPage().name);
}

void PaperView::paintTextBox(QPainter &painter, const QRect &rect, const QString &text)
{
    const Theme &theme = document()->theme();
    painter.setFont(zoomedFont(theme.bodyFont, isSlide() ? 17 : 14));
    painter.setPen(theme.colors[SoftInk]);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

bool PaperView::isSlide() const
{
    return document()->app() == AppKind::Presentation;
}

QFont PaperView::zoomedFont(const QString &family, int pixelSize) const
{
    QFont font(family);
    // Truncates: 17 pixels at zoom 0.5 become 8. MinZoom keeps the sizes used here above zero,
    // which setPixelSize() needs.
    font.setPixelSize(int(pixelSize * zoom()));
    return font;
}

} // namespace standin
