#include "standin/host/look/flatstyle.h"

#include "dizaver/klitescrollbar.h"
#include "dizaver/krtlhelper.h"
#include "hullkit/vorustyle.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace standin {
namespace {

constexpr int buttonRadius = 6;
constexpr int popupMargin = 4;
constexpr int minSliderLength = 28;

struct ScrollBarMetrics
{
    int thickness = 12;
    int subLineLength = 0;
    int addLineLength = 0;
    QMargins margins{3, 3, 3, 3};
};

ScrollBarMetrics scrollBarMetrics(const QWidget *widget)
{
    const auto *bar = qobject_cast<const KLiteScrollBar *>(widget);
    if (!bar)
        return {};
    return {bar->thickness(), bar->isSubLineVisible() ? bar->thickness() : 0,
            bar->isAddLineVisible() ? bar->thickness() : 0, bar->sliderContentsMargins()};
}

/// The pieces span the bar's whole thickness, so that a slim slider is still easy to hit.
QRect scrollBarRect(const QStyleOptionSlider &bar, QStyle::SubControl piece, const ScrollBarMetrics &metrics)
{
    const bool vertical = bar.orientation == Qt::Vertical;
    const int length = vertical ? bar.rect.height() : bar.rect.width();
    const int trackStart = metrics.subLineLength + (vertical ? metrics.margins.top() : metrics.margins.left());
    const int trackEnd =
        length - metrics.addLineLength - (vertical ? metrics.margins.bottom() : metrics.margins.right());
    const int track = std::max(0, trackEnd - trackStart);

    const qint64 range = qint64(bar.maximum) - bar.minimum;
    const int share = range > 0 ? int(qint64(track) * bar.pageStep / (range + bar.pageStep)) : track;
    const int slider = std::min(track, std::max(share, minSliderLength));
    const int sliderStart =
        trackStart
        + QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, track - slider, bar.upsideDown);

    const auto span = [&](int from, int to) {
        const QRect rect =
            vertical ? QRect(0, from, bar.rect.width(), to - from) : QRect(from, 0, to - from, bar.rect.height());
        return QStyle::visualRect(bar.direction, bar.rect, rect);
    };
    switch (piece) {
    case QStyle::SC_ScrollBarSubLine:
        return span(0, metrics.subLineLength);
    case QStyle::SC_ScrollBarAddLine:
        return span(length - metrics.addLineLength, length);
    case QStyle::SC_ScrollBarSubPage:
        return span(trackStart, sliderStart);
    case QStyle::SC_ScrollBarAddPage:
        return span(sliderStart + slider, trackStart + track);
    case QStyle::SC_ScrollBarSlider:
        return span(sliderStart, sliderStart + slider);
    case QStyle::SC_ScrollBarGroove:
        return span(trackStart, trackStart + track);
    default:
        return {};
    }
}

QColor stateVeil(QStyle::State state)
{
    if (state & QStyle::State_Sunken)
        return tokenColor("qn-color-state-pressed");
    if (state & QStyle::State_On)
        return tokenColor("qn-color-state-selected");
    const bool hovered = (state & QStyle::State_MouseOver) && (state & QStyle::State_Enabled);
    return hovered ? tokenColor("qn-color-state-hover") : QColor();
}

} // namespace

FlatStyle::FlatStyle()
    : QProxyStyle("fusion")
{}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element != PE_PanelButtonCommand && element != PE_PanelButtonTool)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);

    if (!(option->state & State_AutoRaise)) {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
        drawPanel(painter, option->rect, buttonRadius, option->palette.color(QPalette::Button),
                  tokenColor(isDefault ? "qn-color-accent" : "qn-color-line-heavy"));
    }
    drawPanel(painter, option->rect, buttonRadius, stateVeil(option->state));
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    if (element != CE_ShapedFrame || !widget || !widget->property("background-color").isValid())
        return QProxyStyle::drawControl(element, option, painter, widget);

    drawPanel(painter, option->rect, widget->property(KDrawHelper::Prop_BorderRadius).toInt(),
              widget->property("background-color").value<QColor>(), widget->property("border-color").value<QColor>());
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option); bar && control == CC_ScrollBar)
        drawScrollBar(bar, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void FlatStyle::drawScrollBar(const QStyleOptionSlider *bar, QPainter *painter, const QWidget *widget) const
{
    if (bar->minimum == bar->maximum)
        return;

    const ScrollBarMetrics metrics = scrollBarMetrics(widget);
    const bool vertical = bar->orientation == Qt::Vertical;
    const QMargins across = vertical ? QMargins(metrics.margins.left(), 0, metrics.margins.right(), 0)
                                     : QMargins(0, metrics.margins.top(), 0, metrics.margins.bottom());
    const QRect slider =
        scrollBarRect(*bar, SC_ScrollBarSlider, metrics) - KRTLHelper::toVisualMargins(across, bar->direction);
    const bool active = bar->state & (State_MouseOver | State_Sunken);
    drawPanel(painter, slider, metrics.thickness, tokenColor(active ? "qn-color-slider-hover" : "qn-color-slider"));

    const auto drawLineButton = [&](SubControl button, PrimitiveElement arrow) {
        QStyleOption option = *bar;
        option.rect = scrollBarRect(*bar, button, metrics);
        if (option.rect.isValid())
            drawPrimitive(arrow, &option, painter, widget);
    };
    const bool mirrored = bar->direction == Qt::RightToLeft;
    drawLineButton(mirrored && !vertical ? SC_ScrollBarAddLine : SC_ScrollBarSubLine,
                   vertical ? PE_IndicatorArrowUp : PE_IndicatorArrowLeft);
    drawLineButton(mirrored && !vertical ? SC_ScrollBarSubLine : SC_ScrollBarAddLine,
                   vertical ? PE_IndicatorArrowDown : PE_IndicatorArrowRight);
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                const QWidget *widget) const
{
    if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option); bar && control == CC_ScrollBar)
        return scrollBarRect(*bar, subControl, scrollBarMetrics(widget));
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, returnData);
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_ScrollBarExtent)
        return scrollBarMetrics(widget).thickness;
    if (metric == PixelMetric(VORUStyle::PopupContentMargins))
        return dp(popupMargin);
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace standin
