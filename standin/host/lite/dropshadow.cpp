#include "standin/host/lite/dropshadow.h"

#include "standin/host/look/panel.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace standin {
namespace {

class ShadowOverlay : public QWidget
{
public:
    ShadowOverlay(QWidget *parent, const DropShadow::Shape &shape)
        : QWidget(parent)
        , m_shape(shape)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Faint panels, each a little smaller than the last, add up to a soft edge.
        QPainter painter(this);
        for (int inset = 0; inset < m_shape.extent; ++inset) {
            QColor layer = m_shape.color;
            layer.setAlphaF(layer.alphaF() * (inset + 1) / (m_shape.extent * (m_shape.extent + 1)));
            drawPanel(&painter, rect().adjusted(inset, inset, -inset, -inset), m_shape.radius + m_shape.extent - inset,
                      layer);
        }
    }

private:
    DropShadow::Shape m_shape;
};

} // namespace

DropShadow::DropShadow(QWidget *window, const Shape &shape)
    : QObject(window)
    , m_window(window)
    , m_shape(shape)
{
    window->installEventFilter(this);
    if (window->isVisible())
        follow();
}

DropShadow::~DropShadow()
{
    // The window beneath may be deleting its children right now, ours among them.
    if (m_overlay)
        m_overlay->deleteLater();
}

bool DropShadow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_window) {
        // At a click some window managers lift a modal dialog over its own tool windows, leaving only their shadows.
        if (type == QEvent::MouseButtonPress && m_overlay)
            m_window->raise();
    } else if (type == QEvent::Show || ((type == QEvent::Move || type == QEvent::Resize) && m_window->isVisible())) {
        follow();
    } else if (type == QEvent::Hide && m_overlay) {
        m_overlay->hide();
        m_overlay->deleteLater();
        m_overlay = nullptr;
    }
    return false;
}

void DropShadow::follow()
{
    if (!m_overlay) {
        QWidget *beneath = m_window->parentWidget() ? m_window->parentWidget()->window() : QApplication::activeWindow();
        if (!m_window->isWindow() || !beneath || beneath == m_window)
            return;
        m_overlay = new ShadowOverlay(beneath, m_shape);
        if (QWindow *handle = beneath->windowHandle(); handle && beneath->isModal())
            handle->installEventFilter(this);
    }
    const QRect body = m_window->geometry() - m_shape.margins;
    const QRect shadow(m_overlay->parentWidget()->mapFromGlobal(body.topLeft()) + m_shape.offset, body.size());
    m_overlay->setGeometry(shadow.marginsAdded(QMargins() + m_shape.extent));
    m_overlay->show();
}

void cutWindow(QWidget *window, const QPainterPath &outline)
{
    QBitmap mask(window->size());
    if (mask.isNull())
        return;
    mask.clear();
    QPainter(&mask).fillPath(outline, Qt::color1);
    window->setMask(mask);
}

} // namespace standin
