#pragma once

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QString>

class QPainter;

/// Fills with all corners rounded, and leaves the painter as it was.
void fillRoundedRect(QPainter &painter, const QRect &rect, const QColor &color, int radius);

/// The fill under something that the mouse is on.
QColor hoverStateColor(bool pressed);

/// A labelled pill in a corner of an item. The icon may be null.
struct ActionButton
{
    QIcon icon;
    QString label;
    QColor textColor;
    QColor background;
    int radius;
    int height;
    Qt::Corner corner;
};

struct ActionButtonLayout
{
    /// Already mirrored in a right-to-left interface.
    QRect rect;
    bool elided;
};

ActionButtonLayout actionButtonLayout(const QRect &itemRect, const ActionButton &button);
/// Answers whether the label had to be elided.
bool drawActionButton(QPainter &painter, const QRect &itemRect, const ActionButton &button);
