/*
 * Holds the state that chart items share, a record, a spinner and a hover button, and paints it in
 * a fixed order. paintItem() asks the subclass's hooks what can be drawn. For the mouse,
 * hitTestSubIcon() remembers which sub-icon was hit and setHoveredOnSubIcon() then makes it the
 * hovered one, so the hit test has to come first. Spinner ticks and hover changes emit
 * statusChanged().
 */
#include "shell/items/kxchartitem.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "dizaver/marglet.h"
#include "services/host/theme.h"
#include "services/util/smallservices.h"
#include "shell/items/itempainting.h"

#include <QConicalGradient>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

// With 20 degrees per tick of 40 ms, a full turn takes 18 ticks, or about 720 ms.
constexpr int SpinnerInterval = 40;
constexpr int SpinnerStep = 20;
constexpr int SpinnerHeadDegrees = 30;
// QPainter::drawArc() expects its angles in sixteenths of a degree.
constexpr int ArcUnitsPerDegree = 16;

QRect shrunk(const QRect &rect, int margin)
{
    return rect.adjusted(margin, margin, -margin, -margin);
}

QColor accentColor()
{
    return commonPaletteColor("theme-common-01", QColor(0x41, 0x7F, 0xF9));
}

ActionButton buttonOnHover(const QIcon &icon, const QString &label, const QColor &textColor, const QColor &background)
{
    return {icon, label, textColor, background, dp(4), dp(24), Qt::BottomLeftCorner};
}

ActionButton storeButton()
{
    return buttonOnHover(QIcon(":/icons/use_now.svg"), KxChartItem::tr("Use Now"), Qt::white, accentColor());
}

ActionButton presetButton()
{
    // The icon is null, so the label gets the room that an icon would take.
    return buttonOnHover({}, KxChartItem::tr("Insert Preset Chart"), accentColor(), QColor(0xD6, 0xE6, 0xFF));
}

} // namespace

KxChartItem::KxChartItem(KGalleryAbstractModel *model, const KRecommendInfo &record)
    : KTilboGalleryItem(model)
    , m_record(record)
{}

void KxChartItem::setRecommendInfo(const KRecommendInfo &record)
{
    m_record = record;
    emit statusChanged();
}

QString KxChartItem::renewDownloadKey()
{
    m_record.downloadKey = newIdString();
    return m_record.downloadKey;
}

bool KxChartItem::hasData() const
{
    // A preset has data even before its id and picture arrive, so it shows the plate instead of
    // the placeholder.
    return m_presetFlag || !m_record.id.isEmpty();
}

void KxChartItem::setLoading(bool loading)
{
    // A running timer is stopped even when loading is set again; overwriting its id would leave it
    // ticking with no way to stop it.
    if (isLoading())
        killTimer(m_loadingTimerId);
    m_loadingTimerId = loading ? startTimer(SpinnerInterval, Qt::CoarseTimer) : NoTimer;
    emit statusChanged();
}

void KxChartItem::timerEvent(QTimerEvent *)
{
    // Qt counts angles counter-clockwise, so the negative step turns the spinner clockwise. The
    // angle runs from 0 down to -340, and the next step gives -360 % 360 = 0.
    m_spinnerAngle = (m_spinnerAngle - SpinnerStep) % 360;
    emit statusChanged();
}

bool KxChartItem::hitTestSubIcon(const QPoint &itemTopLeft, const QPoint &pos)
{
    // The hit is kept because setHoveredOnSubIcon() receives only a flag and no position.
    m_hitSubIcon = subIconAt(QRect(itemTopLeft, sizeHint()), pos);
    return m_hitSubIcon != SubIcon::None;
}

KxChartItem::SubIcon KxChartItem::subIconAt(const QRect &rect, const QPoint &pos)
{
    const ActionButtonLayout layout = actionButtonLayout(rect, isOnlineItem() ? storeButton() : presetButton());
    // The flag is only raised here. The next paint of the button overwrites it with the result for
    // the rect really used.
    if (layout.elided)
        m_hoverButtonElided = true;
    return layout.rect.contains(pos) ? SubIcon::HoverButton : SubIcon::None;
}

void KxChartItem::setHoveredOnSubIcon(bool hovered)
{
    m_subIconHover = hovered ? m_hitSubIcon : SubIcon::None;
    emit statusChanged();
}

bool KxChartItem::hoveredOnSubIcon() const
{
    // Both members must agree, as the hit may already name another sub-icon than the one last
    // marked as hovered.
    return m_hitSubIcon != SubIcon::None && isSubIconHovered(m_hitSubIcon);
}

void KxChartItem::hideTooltip()
{
    QToolTip::hideText();
}

void KxChartItem::showTooltip(const QRect &)
{
    // Text and elision come from painting, so there is no tooltip before the button has been drawn
    // once, nor when its whole label is visible.
    if (isSubIconHovered(SubIcon::HoverButton) && m_hoverButtonElided && !m_hoverButtonText.isEmpty())
        QToolTip::showText(QCursor::pos(), m_hoverButtonText);
    else
        QToolTip::hideText();
}

void KxChartItem::drawItem(QPainter &painter, const QRect &rect, KGalleryViewType)
{
    paintItem(painter, shrunk(rect, contentMargin()));
}

void KxChartItem::paintItem(QPainter &painter, const QRect &rect)
{
    if (!hasData()) {
        drawPlaceholder(painter, rect);
        return;
    }

    drawBackgroundPlate(painter, rect);
    // This stays outside the branch for drawable previews: a failed picture is not drawable, yet
    // needs its retry button.
    drawRetryButton(painter, rect);
    if (isPreviewDrawable()) {
        // The border frames a picture only. Without one, the plate stays bare.
        if (drawPreview(painter, rect))
            drawBorder(painter, rect);
        if (!isLoading()) {
            drawHoverMask(painter, rect);
            drawHoverSubIcons(painter, rect);
            drawIcon(painter, rect);
        }
    }
    // The spinner comes last so that it lies on top of the picture.
    if (isLoading())
        drawLoadingSpinner(painter, rect);
}

void KxChartItem::drawIcon(QPainter &painter, const QRect &rect)
{
    if (!isHovered())
        return;
    if (isOnlineItem())
        drawHoverButton(painter, rect);
    else
        drawInsertPresetButton(painter, rect);
}

void KxChartItem::drawHoverButton(QPainter &painter, const QRect &rect)
{
    drawButtonWithTooltip(painter, rect, storeButton());
}

void KxChartItem::drawInsertPresetButton(QPainter &painter, const QRect &rect)
{
    drawButtonWithTooltip(painter, rect, presetButton());
}

void KxChartItem::drawButtonWithTooltip(QPainter &painter, const QRect &rect, const ActionButton &button)
{
    // Label and elision are kept for showTooltip(), which has no access to the button that was
    // painted.
    m_hoverButtonText = button.label;
    m_hoverButtonElided = drawActionButton(painter, rect, button);
}

void KxChartItem::drawPlaceholder(QPainter &painter, const QRect &rect)
{
    fillRoundedRect(painter, rect, commonThemePaletteColor("qn-color-fill-light"), cornerRadius());
}

void KxChartItem::drawBackgroundPlate(QPainter &painter, const QRect &rect)
{
    fillRoundedRect(painter, rect, commonThemePaletteColor("qn-color-background-plate"), cornerRadius());
}

void KxChartItem::drawBorder(QPainter &painter, const QRect &rect)
{
    const int width = borderWidth();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path. Shrinking the path by the full pen width keeps the outer half
    // of the stroke inside the item.
    painter.strokePath(
        KDrawHelper::getBoundPath(shrunk(rect, width), cornerRadius()),
        QPen(commonThemePaletteColor("qn-color-line-regular"), width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.restore();
}

void KxChartItem::drawLoadingSpinner(QPainter &painter, const QRect &rect)
{
    const auto blue = [](int alpha) { return QColor(10, 108, 255, alpha); };
    const QRect square = marglet::calcCenterRect(rect, KLiteStyle::dpiScaledSize(16, 16));
    const auto drawArc = [&](const QBrush &brush, int from, int span) {
        painter.setPen(QPen(brush, dp(2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawArc(square, from * ArcUnitsPerDegree, span * ArcUnitsPerDegree);
    };

    // Qt's zero angle points to three o'clock, so 90 more degrees put the start at the top.
    const int start = m_spinnerAngle + 90;
    QConicalGradient tail(square.center(), start);
    // The stops run once around the circle from the start angle, from opaque through half
    // transparent to clear.
    tail.setStops({{0, blue(255)}, {0.5, blue(122)}, {1, blue(0)}});

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The fading tail covers 330 degrees and the solid head the other 30. The head is drawn
    // second, so that it covers the tail's round ends where they meet.
    drawArc(tail, start + SpinnerHeadDegrees, 360 - SpinnerHeadDegrees);
    drawArc(blue(255), start, SpinnerHeadDegrees);
    painter.restore();
}

#include "moc_kxchartitem.cpp"
