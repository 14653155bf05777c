#include "dizaver/klitecheckbox.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "dizaver/marglet.h"
#include "standin/host/look/panel.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

constexpr int focusPadding = 3;
constexpr int boxSide = 14;
constexpr int textGap = 6;

} // namespace

KLiteCheckBox::KLiteCheckBox(QWidget *parent, SizeType sizeType)
    : QCheckBox(parent)
    , KLiteThemeSupports(this, "KLiteCheckBox")
    , m_sizeType(sizeType)
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

QSize KLiteCheckBox::sizeHint() const
{
    const int width = dp(2 * focusPadding + boxSide + textGap) + fontMetrics().horizontalAdvance(text()) + 1;
    return QSize(width, controlHeight(m_sizeType)).grownBy(contentsMargins());
}

QSize KLiteCheckBox::minimumSizeHint() const
{
    return sizeHint();
}

void KLiteCheckBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = rect() - contentsMargins() - KLiteStyle::dpiScaledMargins(focusPadding, 0, focusPadding, 0);
    const QRect box = QStyle::visualRect(
        option.direction, rect(),
        marglet::calcCenterRect(marglet::cutRectLeft(area, dp(boxSide)), KLiteStyle::dpiScaledSize(boxSide, boxSide)));
    const int radius = themeLength(KDrawHelper::Prop_BorderRadius);

    QPainter painter(this);
    drawThemePanel(&painter, box, radius, option.state);
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange))
        standin::drawPanel(&painter, box, radius, {}, themeColor("color"));

    painter.setPen(themeColor("color", option.state));
    painter.drawText(QStyle::visualRect(option.direction, rect(), area.adjusted(dp(boxSide + textGap), 0, 0, 0)),
                     QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter), text());

    if (!isChecked())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(themeColor("mark", option.state), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(box.topLeft());
    painter.scale(KLiteStyle::dpiScaled(1), KLiteStyle::dpiScaled(1));
    painter.drawPolyline(QPolygonF({{3.5, 7.2}, {6, 9.7}, {10.5, 4.7}}));
}

bool KLiteCheckBox::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

#include "dizaver/moc_klitecheckbox.cpp"
