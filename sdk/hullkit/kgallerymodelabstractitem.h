#pragma once

#include "hullkit/kgalleryviewtype.h"

#include <QIcon>
#include <QObject>
#include <QSize>

class KGalleryAbstractModel;
class QPainter;

/// One entry of a gallery; a child of its model. As it stands it shows an icon and can be selected.
/// Emitting changed() has the views lay out again, statusChanged() has them repaint this item's cell.
class KGalleryModelAbstractItem : public QObject
{
    Q_OBJECT

public:
    explicit KGalleryModelAbstractItem(KGalleryAbstractModel *model);
    ~KGalleryModelAbstractItem() override;

    virtual QSize sizeHint() const;
    /// For items whose size depends on the view; sizeHint() by default.
    virtual QSize sizeHintFor(KGalleryViewType type) const;
    int hSpace() const { return m_hSpace; }
    void setHSpace(int space);
    int vSpace() const { return m_vSpace; }
    void setVSpace(int space);

    void setIcon(const QIcon &icon);
    /// Shown unless the model has custom tooltips.
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &text) { m_toolTip = text; }

    /// Runs before each drawItem(), so only for items that are on screen.
    virtual void prepareDrawItem(QPainter &painter, const QRect &rect, KGalleryViewType type);
    virtual void drawItem(QPainter &painter, const QRect &rect, KGalleryViewType type);
    virtual void drawIcon(QPainter &painter, const QRect &rect);

    virtual bool isEnabled() const { return true; }
    virtual bool isTriggerable() const { return true; }
    virtual bool isSelectable() const { return true; }
    /// A clickable item acts on a click() of its own in place of being selected.
    virtual bool isClickable() const { return false; }
    virtual void click() {}

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    bool isHovered() const { return m_hovered; }
    virtual void setHovered(bool hovered);

    /// Whether @p pos is on a button inside the item. Both points are in the view's coordinates.
    virtual bool hitTestSubIcon(const QPoint &itemTopLeft, const QPoint &pos);
    /// These two speak of the sub-icon that the last hit test found.
    virtual void setHoveredOnSubIcon(bool hovered);
    virtual bool hoveredOnSubIcon() const { return m_hoveredOnSubIcon; }

signals:
    void changed();
    void statusChanged();

private:
    friend class KGalleryAbstractModel;

    KGalleryAbstractModel *m_model;
    int m_index = -1;
    int m_hSpace = 0;
    int m_vSpace = 0;
    QIcon m_icon;
    QString m_toolTip;
    bool m_checked = false;
    bool m_hovered = false;
    bool m_hoveredOnSubIcon = false;
};
