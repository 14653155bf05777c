#pragma once

#include "hullkit/kgalleryview.h"

/// A gallery view for use inside a scroll area: it leaves the wheel to that area and, with a fixed vertical size
/// policy, takes the height of its rows. Shows a pointing hand over items.
class KTilboGalleryView : public KGalleryView
{
    Q_OBJECT

public:
    explicit KTilboGalleryView(KGalleryAbstractModel *model, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    /// Whether some of the cell is on screen.
    bool isElementVisible(int index) const;

public slots:
    void onIndexHovered(int index);
    void onViewPortChanged();

protected:
    void wheelEvent(QWheelEvent *event) override;
};
