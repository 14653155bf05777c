#pragma once

#include "widgets/gallery/ktilbogalleryview.h"

#include <QSize>

#include <optional>

/// A gallery view that resizes its items so that every row fills its width.
/// Items added after a fit keep their own size until the next one.
class KTilboResizeableGalleryView : public KTilboGalleryView
{
    Q_OBJECT

public:
    explicit KTilboResizeableGalleryView(KGalleryAbstractModel *model, QWidget *parent = nullptr);

    /// The smallest and the largest size wanted; the first also gives the items' shape.
    void setItemSizeRange(const QSize &baseSize, const QSize &limitSize);
    /// A lower bound, despite its name: the fit never uses fewer columns.
    void setMaxColumns(int columns);
    /// Room below each scaled item, from the next fit on.
    void setExtraHeight(int height) { m_extraHeight = height; }

    /// -1 until a fit has succeeded.
    int columnCount();
    /// Invalid until there has been a fit.
    QSize itemSize();

public slots:
    void updateItemSize();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int itemSpacing() const;
    int usableWidth() const;
    int columnsFor(const QSize &size, bool fit) const;
    std::optional<QSize> fittedItemSize();

    QSize m_baseSize;
    QSize m_limitSize;
    int m_columnCount = -1;
    int m_columnFloor = -1;
    QSize m_fittedSize;
    int m_extraHeight = 0;
};
