#pragma once

#include "hullkit/kgalleryabstractmodel.h"
#include "widgets/gallery/ktilbogalleryitem.h"

#include <QList>
#include <QPointer>

/// A gallery model that leaves backgrounds and tooltips to its items and hands them the host's idle turns.
class KTilboGalleryModel : public KGalleryAbstractModel
{
    Q_OBJECT

public:
    /// The owner (a main window, a view or a command) becomes the parent.
    explicit KTilboGalleryModel(QObject *owner);
    ~KTilboGalleryModel() override;

    QColor itemBackColor(const KGalleryModelAbstractItem *item, KGalleryViewType type) const override;
    bool hasCustomTooltip() const override { return true; }
    void showTooltip(const QRect &rect) override;
    void hideTooltip() override;
    void clear() override;

    bool event(QEvent *event) override;

protected:
    /// The items that wait for a call of onIdle(); each idle event serves one.
    QList<QPointer<KTilboGalleryItem>> m_idleQueue;

private:
    KTilboGalleryItem *hoveredItem() const;
};
