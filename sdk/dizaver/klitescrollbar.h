#pragma once

#include <QScrollBar>

/// A scroll bar, vertical by default, whose thickness, line buttons and slider margins can be set.
class KLiteScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit KLiteScrollBar(QWidget *parent = nullptr);

    void setSubLineVisible(bool visible);
    bool isSubLineVisible() const { return m_subLineVisible; }
    void setAddLineVisible(bool visible);
    bool isAddLineVisible() const { return m_addLineVisible; }
    void setThickness(int thickness);
    int thickness() const { return m_thickness; }
    /// The room between the bar's edges and the track in which the slider is drawn.
    void setSliderContentsMargins(const QMargins &margins);
    QMargins sliderContentsMargins() const { return m_sliderMargins; }

private:
    bool m_subLineVisible = true;
    bool m_addLineVisible = true;
    int m_thickness;
    QMargins m_sliderMargins;
};
