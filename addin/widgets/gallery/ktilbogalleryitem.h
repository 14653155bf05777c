#pragma once

#include "hullkit/kgallerymodelabstractitem.h"

#include <QRect>
#include <QSize>

/// A gallery item whose size can be set, with hooks for previews, idle work and a tooltip of its own.
class KTilboGalleryItem : public KGalleryModelAbstractItem
{
    Q_OBJECT
    Q_PROPERTY(QSize sizeHint READ sizeHint WRITE setSizeHint)

public:
    explicit KTilboGalleryItem(KGalleryAbstractModel *model);

    QSize sizeHint() const override;
    void setSizeHint(const QSize &size);
    /// Tells how much of the size hint a resizeable view added below the picture.
    virtual void setExtraHeight(int /*height*/) {}

    /// Whether the item shows a preview image, and whether that has been loaded.
    virtual bool hasPreview() const { return false; }
    virtual bool isPreviewReady() const { return false; }

public slots:
    virtual void onIdle() {}
    virtual void hideTooltip() {}
    /// @p rect is the item's cell, in screen coordinates.
    virtual void showTooltip(const QRect & /*rect*/) {}
    void setHovered(bool hovered) override;

private:
    QSize m_size;
};
