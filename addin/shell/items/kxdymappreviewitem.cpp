/*
 * Draws a map's thumbnail in the upper part of the cell and its name in a strip below. Both parts
 * are measured with m_extraHeight, so they must keep using the same value or the name would run
 * into the thumbnail.
 */
#include "shell/items/kxdymappreviewitem.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "hullkit/kdrawhelpfunc.h"
#include "services/host/theme.h"

#include <QApplication>

namespace {
constexpr int DefaultCaptionHeight = 23;
constexpr int CaptionGap = 4;
} // namespace

// The default caption height is scaled here, whereas setExtraHeight() stores its value as given,
// so callers pass device pixels.
KxDymapPreviewItem::KxDymapPreviewItem(KGalleryAbstractModel *model, const KRecommendInfo &record)
    : KxDychartPreviewItem(model, record)
    , m_extraHeight(dp(DefaultCaptionHeight))
{}

KxChartItem::SubIcon KxDymapPreviewItem::subIconAt(const QRect &rect, const QPoint &pos)
{
    // A map draws the data-rule warning, but it cannot be pointed at.
    return KxChartPreviewItem::subIconAt(rect, pos); // NOLINT(bugprone-parent-virtual-call)
}

void KxDymapPreviewItem::paintItem(QPainter &painter, const QRect &rect)
{
    KxDychartPreviewItem::paintItem(painter, rect.adjusted(0, 0, 0, -m_extraHeight));
    if (!hasData() || recommendInfo().name.isEmpty())
        return;

    QFont font = QApplication::font();
    font.setWeight(QFont::Normal);
    font.setPixelSize(dp(KDrawHelper::getHintFromTheme("CommonHint", "qn-font-size-small", 12)));
    // Unscaled, a cell 120 high with an extra height of 23 moves the top by 120 + 4 - 23 = 101,
    // which leaves the name 19 rows below a gap of 4.
    const QRect caption = rect.adjusted(0, rect.height() + dp(CaptionGap) - m_extraHeight, 0, 0);
    KDrawHelpFunc::drawColorText(&painter, recommendInfo().name, commonThemePaletteColor("qn-color-text-primary"),
                                 caption, Qt::AlignCenter, font);
}

#include "moc_kxdymappreviewitem.cpp"
