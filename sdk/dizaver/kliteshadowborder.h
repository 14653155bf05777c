#pragma once

#include <QColor>
#include <QWidget>

/// Decorates a frameless window, its host, with a drop shadow or, given the style for it and a border colour, with a
/// line along its edge. Set it up before the host is first shown; it then follows the host and takes no input.
class KLiteShadowBorder : public QWidget
{
    Q_OBJECT

public:
    enum class FundamentalStyle { Shadow = 2, LineOrShadow = 3 };

    /// The thickness is the reach of the shadow or the width of the line.
    KLiteShadowBorder(QWidget *host, QWidget *parent, int thickness);

    void setFundamentalStyle(FundamentalStyle style) { m_style = style; }
    void setFundamentalShadowOffset(const QPoint &offset) { m_shadowOffset = offset; }
    void setFundamentalShadowColor(const QColor &color) { m_shadowColor = color; }
    void setActiveBorderColor(const QColor &color) { m_borderColor = color; }
    void setRadius(int radius) { m_radius = radius; }
    void setBorderThickness(int thickness) { m_thickness = thickness; }
    int borderThickness() const { return m_thickness; }
    /// Whether the shadow follows the host's rounded corners, as it does by default, or is square.
    void setShadowGrabbedToHostCorners(bool grabbed) { m_grabbedToCorners = grabbed; }
    /// Whether the host is cut to the radius; by default it is, unless the border is only a line.
    void setShrinkHostCorners(bool shrink) { m_shrinkHostCorners = shrink; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsLine() const;
    void followHost();
    void castShadow();

    QWidget *m_host;
    QObject *m_shadow = nullptr;
    FundamentalStyle m_style = FundamentalStyle::Shadow;
    int m_thickness;
    int m_radius = 0;
    QPoint m_shadowOffset;
    QColor m_shadowColor;
    QColor m_borderColor;
    bool m_grabbedToCorners = true;
    bool m_shrinkHostCorners = true;
};
