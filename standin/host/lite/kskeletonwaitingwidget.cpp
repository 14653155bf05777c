/*
 * Fills the widget with a grid of placeholder cells that pulse while it is shown. The name selects
 * cell size, gap and margin, and the cells are then stretched to the available width. The
 * animation's value sets the cells' opacity at paint time, and each new value requests a repaint.
 * Show and hide events start and stop it, so a hidden widget does not keep repainting.
 */
#include "hullkit/kskeletonwaitingwidget.h"

#include "dizaver/klitestyle.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int pulsePeriodMs = 1400;
/// The pulse runs in whole steps, so that the widget repaints a few times a second and not at every frame.
constexpr int fullSteps = 20;
// Half of fullSteps, so the cells fade to an opacity of 0.5 at most.
constexpr int faintSteps = 10;

/// In dp.
struct Grid
{
    int cellWidth;
    int gap;
    int margin;
};

Grid gridFor(const QString &name)
{
    // The first match wins: a name that contains "_style" and ends in "_large" gets cells of 125
    // dp.
    if (name.contains("_style"))
        return {125, 8, 6};
    if (name.endsWith("_large"))
        return {260, 12, 0};
    if (name.startsWith("plotbay_"))
        return {190, 12, 0};
    return {140, 10, 12};
}

QColor skeletonColor(const QWidget *widget, const char *property, const char *defaultToken)
{
    // A property on the widget can name another token; it is read at each paint, so a later value
    // counts from the next repaint.
    const QString token = widget->property(property).toString();
    return standin::tokenColor(token.isEmpty() ? defaultToken : token);
}

} // namespace

KSkeletonWaitingWidget::KSkeletonWaitingWidget(QWidget *parent, const QString &name)
    : QWidget(parent)
    , m_name(name)
    , m_pulse(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Whole-number keys give whole-number values, and valueChanged fires when the value differs.
    // Ten steps down and ten up make 20 repaints in 1400 ms, one about every 70 ms.
    m_pulse->setKeyValues({{0, fullSteps}, {0.5, faintSteps}, {1, fullSteps}});
    m_pulse->setDuration(pulsePeriodMs);
    m_pulse->setLoopCount(-1);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize KSkeletonWaitingWidget::sizeHint() const
{
    const Grid grid = gridFor(m_name);
    return KLiteStyle::dpiScaledSize(grid.cellWidth, grid.cellWidth * 9 / 16);
}

void KSkeletonWaitingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), skeletonColor(this, "skeletonBgColor", "qn-color-background-bottom"));
    // Set after the background is filled, so that the cells fade and the background does not.
    painter.setOpacity(m_pulse->currentValue().toReal() / fullSteps);
    const QColor fill = skeletonColor(this, "skeletonFillColor", "qn-color-fill-regular");

    const Grid grid = gridFor(m_name);
    const int gap = dp(grid.gap);
    const QRect area = rect() - (QMargins() + dp(grid.margin));
    // A row has one gap fewer than cells, so one gap is added before dividing. At a scale of 1, an
    // area 576 wide with cells of 140 and gaps of 10 gives 586 / 150 = 3 columns, and each cell
    // widens to 586 / 3 - 10 = 185.
    const int columns = std::max(1, (area.width() + gap) / (dp(grid.cellWidth) + gap));
    const int cellWidth = std::max(1, (area.width() + gap) / columns - gap);
    const QSize cell(cellWidth, cellWidth * 9 / 16);
    // Even where a tiny cell's height rounds to 0, the gap keeps y advancing. The last row may run
    // past the bottom edge, where it is clipped.
    for (int y = area.top(); y < area.bottom(); y += cell.height() + gap) {
        for (int column = 0; column < columns; ++column)
            standin::drawPanel(&painter, {{area.left() + column * (cellWidth + gap), y}, cell}, dp(6), fill);
    }
}

void KSkeletonWaitingWidget::showEvent(QShowEvent *)
{
    m_pulse->start();
}

void KSkeletonWaitingWidget::hideEvent(QHideEvent *)
{
    m_pulse->stop();
}

#include "hullkit/moc_kskeletonwaitingwidget.cpp"
