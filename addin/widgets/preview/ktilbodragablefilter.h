#pragma once

#include <QObject>

/// Tells a drag from a click: when the mouse moved between press and release, the watched widget's dragging property
/// is true by the time it gets the release. The widget resets it.
class KTilboDragableFilter : public QObject
{
public:
    static constexpr char draggingProperty[] = "bDragging";

    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_pressed = false;
    bool m_moved = false;
};
