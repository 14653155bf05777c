#pragma once

#include "hullkit/kgalleryviewtype.h"

#include <QColor>
#include <QList>
#include <QObject>

class KGalleryModelAbstractItem;

/// The items of a gallery, which it owns, with the hovered and the current one. Any number of views may show it.
/// An index of -1 stands for no item.
class KGalleryAbstractModel : public QObject
{
    Q_OBJECT

public:
    explicit KGalleryAbstractModel(QObject *parent = nullptr);
    ~KGalleryAbstractModel() override;

    int count() const { return m_items.size(); }
    /// Null when there is no such index.
    KGalleryModelAbstractItem *element(int index) const { return m_items.value(index); }
    int indexOf(const KGalleryModelAbstractItem *item) const;
    /// Appends an item that was constructed on this model.
    void addElement(KGalleryModelAbstractItem *item);
    /// Deletes the item.
    void removeElement(int index);
    /// Deletes all items and makes the model dirty.
    virtual void clear();

    /// A new model is dirty.
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }
    /// Runs prepareItems() while the model is dirty.
    virtual void fetchItems();

    int currentIndex() const { return m_currentIndex; }
    /// The current item is the checked one.
    void setCurrentIndex(int index);
    /// Makes the item of that object name current.
    virtual void setCurrentIndex(const QString &name);
    int getHoveredIndex() const { return m_hoveredIndex; }
    void setHoveredIndex(int index);
    void clearSelectStatus();
    /// No item is hovered or current afterwards.
    void clearStatus();

    /// What a click on the item does. Answers whether the selection was changed or cleared by it.
    virtual bool clickIndex(int index);

    /// Has every view repaint.
    void updateGalleryView();

    virtual QColor itemBackColor(const KGalleryModelAbstractItem *item, KGalleryViewType type) const;
    /// With custom tooltips the views call showTooltip() and hideTooltip() in place of showing the item's text.
    virtual bool hasCustomTooltip() const { return false; }
    /// @p rect is the hovered item's cell, in screen coordinates.
    virtual void showTooltip(const QRect & /*rect*/) {}
    virtual void hideTooltip() {}

signals:
    void indexHovered(int index);
    void indexClicked(int index);
    void subIndexClicked(int index);

    /// Items came, went or changed their size.
    void elementsChanged();
    /// The item has to be painted again; all of them for -1.
    void repaintNeeded(int index);

protected:
    /// Adds the items, or starts to. Answering false leaves the model dirty.
    virtual bool prepareItems() { return true; }

private:
    friend class KGalleryModelAbstractItem;
    void takeElement(int index);

    QList<KGalleryModelAbstractItem *> m_items;
    int m_currentIndex = -1;
    int m_hoveredIndex = -1;
    bool m_dirty = true;
};
