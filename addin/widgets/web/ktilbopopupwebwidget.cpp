/*
 * Gives the popup its rounded look from parts that share one corner radius: a window mask that
 * cuts the corners and two border objects, one for the shadow and one for the line. The mask is
 * rebuilt on resize, and the themed background is filled in before the base class paints.
 */
#include "widgets/web/ktilbopopupwebwidget.h"

#include "dizaver/kliteshadowborder.h"
#include "dizaver/marglet.h"
#include "hullkit/kpluginloadwidget.h"
#include "hullkit/vorustyle.h"
#include "services/host/theme.h"
#include "widgets/web/ktilbopopupjsapi.h"

#include <QPaintEvent>
#include <QPainter>

#include <array>

namespace {

constexpr int shadowThickness = 10;

int cornerRadius()
{
    // The cast drops the fraction, so a scaled 15.6 becomes 15.
    return static_cast<int>(VORUStyle::dpiScaled(12));
}

std::array<QRect, 4> cornerSquares(const QRect &rect, int side)
{
    const QRect top = marglet::cutRectTop(rect, side);
    const QRect bottom = marglet::cutRectBottom(rect, side);
    return {marglet::cutRectLeft(top, side), marglet::cutRectRight(top, side), marglet::cutRectLeft(bottom, side),
            marglet::cutRectRight(bottom, side)};
}

} // namespace

KTilboPopupWebWidget::KTilboPopupWebWidget(QWidget *parent)
    : KTilboPopupWebBase(parent, "plotbay", shadowThickness)
{
    KLiteShadowBorder *shadow = shadowBorder();
    shadow->setFundamentalStyle(KLiteShadowBorder::FundamentalStyle::LineOrShadow);
    shadow->setFundamentalShadowOffset({0, cornerRadius()});
    shadow->setRadius(cornerRadius());
    shadow->setShadowGrabbedToHostCorners(true);
    shadow->setShrinkHostCorners(false);
    shadow->setFundamentalShadowColor(commonThemePaletteColor("qn-box-shadow-large"));

    // A second border object, so that narrowing it to dp(1) leaves the shadow's thickness alone,
    // which isUnder() reads as the margin for the mouse.
    auto *line = new KLiteShadowBorder(this, this, shadowThickness);
    line->setFundamentalStyle(KLiteShadowBorder::FundamentalStyle::LineOrShadow);
    line->setRadius(cornerRadius());
    line->setBorderThickness(dp(1));
    line->setActiveBorderColor(commonThemePaletteColor("qn-color-line-regular"));
}

void KTilboPopupWebWidget::paintEvent(QPaintEvent *event)
{
    // The temporary painter ends with this statement, before the base class paints; a widget can
    // have only one active painter at a time.
    QPainter(this).fillRect(event->rect(), commonThemePaletteColor("qn-color-background-bottom"));
    KTilboPopupWebBase::paintEvent(event);
}

void KTilboPopupWebWidget::resizeEvent(QResizeEvent *event)
{
    KTilboPopupWebBase::resizeEvent(event);
    // An empty popup keeps the mask it had.
    if (rect().isEmpty())
        return;

    // With a radius of 12, each corner first loses a 12-pixel square and then gets back a 24-pixel
    // circle that touches both edges. Only the sliver outside the circle stays cut. The order
    // matters: subtracting last would remove the rounded parts again.
    QRegion shape(rect());
    for (const QRect &square : cornerSquares(rect(), cornerRadius()))
        shape -= square;
    for (const QRect &square : cornerSquares(rect(), 2 * cornerRadius()))
        shape += QRegion(square, QRegion::Ellipse);
    setMask(shape);
}

dizaver::KxCommonJsApi *KTilboPopupWebWidget::initJsObject()
{
    return connectJsApi(new KTilboPopupJsApi(webViewContainer(), this));
}

QWidget *KTilboPopupWebWidget::createWaitingWidget()
{
    return KPluginLoadWidget::createPluginLoadWidget(this, name());
}

#include "moc_ktilbopopupwebwidget.cpp"
