#include "dizaver/kliteboxshadow.h"

#include "dizaver/kdrawhelper.h"
#include "dizaver/klitestyle.h"
#include "standin/host/lite/dropshadow.h"

#include <QEvent>
#include <QWidget>

static int frameRadius()
{
    return dp(KDrawHelper::getHintFromTheme("KLiteBoxShadow", KDrawHelper::Prop_BorderRadius));
}

KLiteBoxShadow::KLiteBoxShadow(QObject *parent, int offsetX, int offsetY, int blurRadius, const QColor &color,
                               int spread)
    : QObject(parent)
    , m_offset(offsetX, offsetY)
    , m_extent(blurRadius + spread)
    , m_color(color)
{}

void KLiteBoxShadow::initFrame(QWidget *window)
{
    new standin::DropShadow(window, {m_color, m_extent, frameRadius(), m_offset, shadowMargins()});
    window->installEventFilter(this);
}

QMargins KLiteBoxShadow::shadowMargins() const
{
    return QMargins(-m_offset.x(), -m_offset.y(), m_offset.x(), m_offset.y()) + m_extent;
}

bool KLiteBoxShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        auto *window = static_cast<QWidget *>(watched);
        standin::cutWindow(window, KDrawHelper::getBoundPath(window->rect() - shadowMargins(), frameRadius()));
    }
    return false;
}

#include "dizaver/moc_kliteboxshadow.cpp"
