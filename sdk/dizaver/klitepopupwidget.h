#pragma once

#include "dizaver/klitewidgetcontainerwindow.h"

/// A tip beside an anchor widget, with an arrow that points at it. It stays until it is closed.
class KLitePopupWidget : public KLiteWidgetContainerWindow
{
    Q_OBJECT

public:
    /// The side of the anchor on which the tip opens.
    enum class PopupDirection { Above = 2, Below = 4 };

    KLitePopupWidget(QWidget *parent, Qt::WindowFlags flags);

    void setArrowDisplay(bool shown) { m_arrowShown = shown; }
    void resetPopupDirection(PopupDirection direction) { m_direction = direction; }
    void setPopupAnimationEnabled(bool enabled) { m_animated = enabled; }
    /// How far down the tip travels on its way in; it rises for a negative distance.
    void setAnimationMoveDistance(int distance) { m_moveDistance = distance; }
    void setAnimationDuration(int milliseconds) { m_duration = milliseconds; }

    /// Shows the tip, centred on the anchor and within the screen.
    void popup(QWidget *anchor);
    /// Empty once the anchor is gone.
    QRect getAnchorGlobalRect() const;

protected:
    QPainterPath outline() const override;

private:
    QPointer<QWidget> m_anchor;
    PopupDirection m_direction = PopupDirection::Below;
    bool m_arrowShown = false;
    bool m_animated = false;
    int m_moveDistance = 0;
    int m_duration = 200;
    int m_arrowX = 0;
};
