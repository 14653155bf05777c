/*
 * Holds the settings for a scroll bar's look: its thickness, the margins of its slider and whether
 * its line buttons show. Each setter stores a value, then requests a repaint or, for the
 * thickness, a new layout.
 */
#include "dizaver/klitescrollbar.h"

#include "dizaver/klitestyle.h"

// The application's style lays the bar out and paints it from these settings.

KLiteScrollBar::KLiteScrollBar(QWidget *parent)
    : QScrollBar(parent)
    , m_thickness(dp(12))
    , m_sliderMargins(KLiteStyle::dpiScaledMargins(3, 3, 3, 3))
{}

void KLiteScrollBar::setSubLineVisible(bool visible)
{
    m_subLineVisible = visible;
    update();
}

void KLiteScrollBar::setAddLineVisible(bool visible)
{
    m_addLineVisible = visible;
    update();
}

void KLiteScrollBar::setThickness(int thickness)
{
    m_thickness = thickness;
    // The thickness changes the space the bar needs, so the parent's layout has to be told; a
    // repaint would not do that.
    updateGeometry();
}

void KLiteScrollBar::setSliderContentsMargins(const QMargins &margins)
{
    m_sliderMargins = margins;
    update();
}

#include "dizaver/moc_klitescrollbar.cpp"
