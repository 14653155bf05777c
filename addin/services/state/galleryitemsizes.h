#pragma once

#include <QSize>

class QObject;

/// The sizes, in pixels, between which a gallery fits its items.
struct GalleryItemSizes
{
    QSize base;
    QSize limit;
};

/// The sizes for the user's column count and the width of the dialog around the widget. Invalid without a dialog.
GalleryItemSizes galleryItemSizes(const QObject *widget);
