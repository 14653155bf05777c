#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPainterPath>
#include <QPointer>

class QWidget;

namespace standin {

/// Makes a frameless window, its parent, cast a shadow while it is shown. The shadow is painted into the window
/// beneath, because a translucent window turns black on a desktop without a compositor.
class DropShadow : public QObject
{
public:
    struct Shape
    {
        QColor color;
        int extent = 0;
        int radius = 0;
        QPoint offset;
        /// The part of the window that is not its body.
        QMargins margins;
    };

    DropShadow(QWidget *window, const Shape &shape);
    ~DropShadow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *m_window;
    Shape m_shape;
    QPointer<QWidget> m_overlay;
};

/// Cuts the window to the outline.
void cutWindow(QWidget *window, const QPainterPath &outline);

} // namespace standin
