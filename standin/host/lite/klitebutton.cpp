#include "dizaver/klitebutton.h"

#include "dizaver/klitestyle.h"
#include "dizaver/marglet.h"
#include "standin/host/look/panel.h"
#include "standin/host/look/tokens.h"

#include <QMenu>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <utility>

namespace {

constexpr int arrowWidth = 10;
/// What is left of the padding when the content needs the room.
constexpr int tightPadding = 2;
constexpr int spinPeriodMs = 900;

int textWidth(const KStyleOptionLiteButton &option)
{
    return option.fontMetrics.horizontalAdvance(option.text);
}

} // namespace

KLiteButton::KLiteButton(QWidget *parent, SizeType sizeType)
    : QAbstractButton(parent)
    , KLiteThemeSupports(this, "KLiteButton")
    , m_sizeType(sizeType)
    , m_spacing(dp(4))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setIconSize(KLiteStyle::dpiScaledSize(16, 16));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_menu)
            m_menu->popup(mapToGlobal(QPoint(isRightToLeft() ? width() : 0, height())));
        update();
    });
}

void KLiteButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void KLiteButton::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

void KLiteButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    updateGeometry();
    update();
}

void KLiteButton::setIconPosition(IconPosition position)
{
    m_iconPosition = position;
    update();
}

void KLiteButton::setTextAutoElide(bool elide)
{
    m_autoElide = elide;
    update();
}

void KLiteButton::setAutoRotateArrow(bool rotate)
{
    m_autoRotateArrow = rotate;
    update();
}

void KLiteButton::setWaitingStyle(bool waiting)
{
    m_waiting = waiting;
    updateSpinning();
    update();
}

void KLiteButton::setMenu(QMenu *menu)
{
    if (m_menu)
        m_menu->disconnect(this);
    m_menu = menu;
    if (menu)
        connect(menu, &QMenu::aboutToHide, this, qOverload<>(&QWidget::update));
    updateGeometry();
    update();
}

QMenu *KLiteButton::menu() const
{
    return m_menu;
}

QSize KLiteButton::sizeHint() const
{
    const KStyleOptionLiteButton option = styleOption();
    const QSize content(decorationWidth(option) + textWidth(option),
                        std::max(option.icon.isNull() ? 0 : option.iconSize.height(), option.fontMetrics.height()));
    const int height = controlHeight(m_sizeType);
    return content.grownBy(option.text.isEmpty() ? contentsMargins() : option.margins).expandedTo({height, height});
}

void KLiteButton::paintEvent(QPaintEvent *)
{
    const KStyleOptionLiteButton option = styleOption();
    QPainter painter(this);
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    draw(&option, &painter);
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange))
        standin::drawPanel(&painter, rect(), option.borderRadius, {}, standin::tokenColor("qn-color-text-accent"));
}

void KLiteButton::showEvent(QShowEvent *)
{
    updateSpinning();
}

void KLiteButton::hideEvent(QHideEvent *)
{
    if (m_spin)
        m_spin->stop();
}

void KLiteButton::getRect(const KStyleOptionLiteButton *option, QRect &icon, QRect &text, QRect &arrow,
                          QRect &background) const
{
    background = option->rect;
    const int decoration = decorationWidth(*option);
    QRect area = background - option->margins;
    if (decoration + textWidth(*option) > area.width())
        area = background.adjusted(tightPadding, option->margins.top(), -tightPadding, -option->margins.bottom());

    const int textRoom = std::clamp(area.width() - decoration, 0, textWidth(*option));
    int x = QStyle::alignedRect(Qt::LeftToRight, m_alignment, {decoration + textRoom, area.height()}, area).left();
    const auto take = [&](int width) {
        if (width == 0)
            return QRect();
        const QRect piece(x, area.top(), width, area.height());
        x += width + m_spacing;
        return QStyle::visualRect(option->direction, background, piece);
    };

    const int iconWidth = option->icon.isNull() ? 0 : option->iconSize.width();
    if (m_iconPosition == IconPosition::BeforeText)
        icon = take(iconWidth);
    text = take(textRoom);
    if (m_iconPosition == IconPosition::AfterText)
        icon = take(iconWidth);
    arrow = take(m_menu ? dp(arrowWidth) : 0);
}

void KLiteButton::draw(const KStyleOptionLiteButton *option, QPainter *painter)
{
    QRect icon, text, arrow, background;
    getRect(option, icon, text, arrow, background);
    drawBackground(painter, option, background);
    drawIcon(painter, option, icon);
    drawText(painter, option, text);
    drawArrow(painter, option, arrow);
}

void KLiteButton::drawBackground(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect)
{
    drawThemePanel(painter, rect, option->borderRadius, option->state);
}

void KLiteButton::drawText(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect)
{
    if (!rect.isValid())
        return;

    QRect line = rect;
    Qt::Alignment alignment = Qt::AlignHCenter;
    prepareTextArea(option, line, alignment);
    const bool elide = m_autoElide && textWidth(*option) > line.width();
    painter->save();
    painter->setPen(themeColor("color", option->state));
    painter->drawText(line, int(alignment) | Qt::TextDontClip,
                      elide ? option->fontMetrics.elidedText(option->text, Qt::ElideRight, line.width())
                            : option->text);
    painter->restore();
}

void KLiteButton::drawIcon(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect)
{
    if (!rect.isValid())
        return;

    const QRect target = marglet::calcCenterRect(rect, option->iconSize);
    painter->save();
    if (m_waiting && m_spin) {
        const QPointF centre = QRectF(target).center();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->rotate(m_spin->currentValue().toInt());
        painter->translate(-centre);
    }
    option->icon.paint(painter, target, Qt::AlignCenter,
                       option->state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled,
                       option->state & QStyle::State_On ? QIcon::On : QIcon::Off);
    painter->restore();
}

void KLiteButton::drawArrow(QPainter *painter, const KStyleOptionLiteButton *option, const QRect &rect)
{
    if (!rect.isValid())
        return;

    const qreal halfWidth = dp(3);
    const qreal halfHeight = (m_autoRotateArrow && m_menu && m_menu->isVisible() ? -0.5 : 0.5) * halfWidth;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(themeColor("color", option->state), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->translate(QRectF(rect).center());
    painter->drawPolyline(QPolygonF({{-halfWidth, -halfHeight}, {0, halfHeight}, {halfWidth, -halfHeight}}));
    painter->restore();
}

void KLiteButton::prepareTextArea(const KStyleOptionLiteButton *option, QRect &rect, Qt::Alignment &alignment) const
{
    rect = marglet::calcCenterRect(rect, {rect.width(), option->fontMetrics.height()});
    alignment |= Qt::AlignVCenter;
}

KStyleOptionLiteButton KLiteButton::styleOption() const
{
    KStyleOptionLiteButton option;
    option.initFrom(this);
    option.state.setFlag(QStyle::State_Sunken, isDown());
    option.state.setFlag(QStyle::State_On, isChecked());
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    const int padding = themeLength("padding");
    option.margins = contentsMargins().isNull() ? QMargins(padding, 0, padding, 0) : contentsMargins();
    option.borderRadius = m_borderRadius.value_or(themeLength(KDrawHelper::Prop_BorderRadius));
    return option;
}

/// The width of everything beside the text, gaps included.
int KLiteButton::decorationWidth(const KStyleOptionLiteButton &option) const
{
    const bool hasIcon = !option.icon.isNull();
    const int pieces = hasIcon + !option.text.isEmpty() + !m_menu.isNull();
    return (hasIcon ? option.iconSize.width() : 0) + (m_menu ? dp(arrowWidth) : 0)
           + std::max(0, pieces - 1) * m_spacing;
}

void KLiteButton::updateSpinning()
{
    if (!m_waiting || !isVisible()) {
        delete std::exchange(m_spin, nullptr);
        return;
    }
    if (!m_spin) {
        m_spin = new QVariantAnimation(this);
        m_spin->setStartValue(0);
        m_spin->setEndValue(360);
        m_spin->setDuration(spinPeriodMs);
        m_spin->setLoopCount(-1);
        connect(m_spin, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    m_spin->start();
}

#include "dizaver/moc_klitebutton.cpp"
